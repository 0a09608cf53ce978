/*
 * Pairs names with values in the order described and searches them from the front, so the first
 * match wins where names share a value.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace engine {

// The type name is kept as a view, so its text must outlive the table.
EnumTable::EnumTable(std::string_view typeName, std::string_view names, int (*valueAt)(size_t)) : _typeName(typeName) {
    // The size before each push is the index of the value that belongs to the name.
    for (const std::string_view name : strings::Words(names))
        _members.push_back({name, valueAt(_members.size())});
}

std::string EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(_members, value, &Member::Value);
    return member != _members.end() ? std::string(member->Name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members) {
        if (ignoreCase ? strings::EqualsIgnoreCase(member.Name, name) : member.Name == name)
            return member.Value;
    }
    return std::nullopt;
}

bool EnumTable::IsDefined(int value) const {
    return std::ranges::find(_members, value, &Member::Value) != _members.end();
}

} // namespace engine
