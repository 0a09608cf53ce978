/*
 * Builds the reports of names that lead nowhere, either as a single sentence or as a list for one
 * table. Both forms share the heading and entry helpers, so a change of wording there reaches
 * both. A MissingNames fixes its heading when it is made, gathers failures through Expect and
 * joins them in Message.
 */
#include "data/config/MissingNames.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace data {
namespace {

std::string Entry(std::string_view rowLabel, std::string_view row, std::string_view column, std::string_view value) {
    return fmt::format("{0} Id: {1}, {2}: {3}", rowLabel, row, column, value);
}

std::string TablesHeading(std::string_view source, std::string_view target) {
    return fmt::format("Has in {0} config, but missed in {1} config", source, target);
}

std::string FolderHeading(std::string_view source, std::string_view folder) {
    // A cell that gives the whole path names no folder.
    if (folder.empty())
        return fmt::format("Has in {0} config, but missed in the assets", source);
    return fmt::format("Has in {0} config, but missed in path '{1}'", source, folder);
}

} // namespace

std::string TableLabel(std::string_view configName) {
    constexpr std::string_view suffix = "Config";
    // The strict size test keeps a table named just "Config" from ending up with an empty label.
    if (configName.size() > suffix.size() && configName.ends_with(suffix))
        configName.remove_suffix(suffix.size());
    return std::string(configName);
}

std::string MissingNameText(const NameSource& source, std::string_view target, std::string_view value) {
    return fmt::format("{0}: {1}", TablesHeading(source.Table, target),
                       Entry(source.RowLabel, source.Row, source.Column, value));
}

std::string MissingPathText(const NameSource& source, std::string_view folder, std::string_view value) {
    return fmt::format("{0}: {1}", FolderHeading(source.Table, folder),
                       Entry(source.RowLabel, source.Row, source.Column, value));
}

MissingNames::MissingNames(std::string source, std::string rowLabel, std::string target)
    : MissingNames(Heading{TablesHeading(source, target)}, std::move(rowLabel)) {}

// The Heading type marks a finished sentence, which keeps this overload apart from the one that
// builds its heading from table names.
MissingNames::MissingNames(Heading heading, std::string rowLabel)
    : _heading(std::move(heading.Text)), _rowLabel(std::move(rowLabel)) {}

MissingNames MissingNames::Unreadable(std::string_view source, std::string rowLabel) {
    return {Heading{fmt::format("Has in {0} config, but cannot be read as JSON", source)}, std::move(rowLabel)};
}

MissingNames MissingNames::InFolder(std::string_view source, std::string rowLabel, std::string_view folder) {
    return {Heading{FolderHeading(source, folder)}, std::move(rowLabel)};
}

void MissingNames::Expect(bool found, std::string_view row, std::string_view column, std::string_view value,
                          std::string_view note) {
    if (found)
        return;
    std::string entry = Entry(_rowLabel, row, column, value);
    if (!note.empty())
        entry += fmt::format(" ({0})", note);
    // Entries stay in the order of the calls and are not merged: a name missing from three rows is
    // listed three times, once for each row.
    _entries.push_back(std::move(entry));
}

std::string MissingNames::Message() const {
    if (_entries.empty())
        return {};
    // With two entries the heading is followed by ": 2", then by two lines that each begin with "
    // - ".
    return fmt::format("{0}: {1}\n - {2}", _heading, _entries.size(), fmt::join(_entries, "\n - "));
}

} // namespace data
