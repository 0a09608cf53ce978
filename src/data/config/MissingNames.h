#pragma once

#include "engine/core/Strings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

/// The row of a table that gives a name, and the column it gives it in.
struct NameSource {
    /// As the report calls the table: its file's name, without a trailing "Config".
    std::string Table;
    /// What a row of that table is, such as "turret".
    std::string RowLabel;
    std::string Row;
    std::string Column;
};

/// How a report calls the table of this `ConfigName`: "Turrets", or "Monsters" for "MonstersConfig".
std::string TableLabel(std::string_view configName);

/// The one sentence that says a name leads nowhere. The validators list the same entries under a heading of the same
/// words, so that a lookup that misses during play reads like the report of a debug start.
std::string MissingNameText(const NameSource& source, std::string_view target, std::string_view value);
/// The same for a resource that a row names by a folder, such as "Projectiles/", and a name.
std::string MissingPathText(const NameSource& source, std::string_view folder, std::string_view value);

/// Tells which row of which table names an object tree, so that a tree that misses during play is told by that row, in
/// the words of the validators.
class IPathSources {
public:
    virtual ~IPathSources() = default;

    /// The first row that names the tree `folder` + `name`; none when no table does.
    virtual std::optional<NameSource> WhoNamesTree(std::string_view folder, std::string_view name) const = 0;
    /// The same for a picture that `path` names in full below "Sprites/", such as "Quests/Advert"; `folder` is set to
    /// the part of it that the table adds to the value of its cell, such as "Quests/".
    virtual std::optional<NameSource> WhoNamesSprite(std::string_view path, std::string& folder) const = 0;
};

/// The names that the rows of one table give and another table lacks, gathered into one message of a validator.
class MissingNames {
public:
    /// `source` and `target` name the two tables; `rowLabel` says what a row of the first is.
    MissingNames(std::string source, std::string rowLabel, std::string target);
    /// For the resources that the rows of `source` name in a folder.
    static MissingNames InFolder(std::string_view source, std::string rowLabel, std::string_view folder);
    /// For the cells of JSON in the rows of `source` that do not parse.
    static MissingNames Unreadable(std::string_view source, std::string rowLabel);

    /// Notes the value unless it was found. `column` labels the entry; the older reports label it with the target.
    /// A `note` follows the value, to say more of why it was not found.
    void Expect(bool found, std::string_view row, std::string_view column, std::string_view value,
                std::string_view note = {});
    /// Notes every name of the list that is not blank and not in `known`.
    template <class Known>
    void ExpectNames(std::string_view row, std::string_view column, const std::vector<std::string>& names,
                     const Known& known) {
        for (const std::string& name : names)
            if (!engine::strings::IsBlank(name))
                Expect(known.contains(name), row, column, name);
    }

    /// Empty when every name was found.
    std::string Message() const;

private:
    struct Heading {
        std::string Text;
    };
    MissingNames(Heading heading, std::string rowLabel);

    std::string _heading;
    std::string _rowLabel;
    std::vector<std::string> _entries;
};

} // namespace data
