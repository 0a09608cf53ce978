#include "data/config/MissingNames.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace data {
namespace {

std::string Entry(std::string_view rowLabel, std::string_view row, std::string_view column, std::string_view value) {
    return fmt::format("{0} Id: {1}, {2}: {3}", rowLabel, row, column, value);
}

std::string Heading(std::string_view source, std::string_view target) {
    return fmt::format("Has in {0} config, but missed in {1} config", source, target);
}

} // namespace

std::string TableLabel(std::string_view configName) {
    constexpr std::string_view suffix = "Config";
    if (configName.size() > suffix.size() && configName.ends_with(suffix))
        configName.remove_suffix(suffix.size());
    return std::string(configName);
}

std::string MissingNameText(const NameSource& source, std::string_view target, std::string_view value) {
    return fmt::format("{0}: {1}", Heading(source.Table, target),
                       Entry(source.RowLabel, source.Row, source.Column, value));
}

MissingNames::MissingNames(std::string source, std::string rowLabel, std::string target)
    : _source(std::move(source)), _rowLabel(std::move(rowLabel)), _target(std::move(target)) {}

void MissingNames::Expect(bool found, std::string_view row, std::string_view column, std::string_view value) {
    if (!found)
        _entries.push_back(Entry(_rowLabel, row, column, value));
}

std::string MissingNames::Message() const {
    if (_entries.empty())
        return {};
    return fmt::format("{0}: {1}\n - {2}", Heading(_source, _target), _entries.size(), fmt::join(_entries, "\n - "));
}

} // namespace data
