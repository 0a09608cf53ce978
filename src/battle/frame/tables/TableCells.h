#pragma once

#include "data/config/ConfigRow.h"

/// Cell formats that only the battle's tables use.
namespace battle::cells {

/// An unknown name reads as the member with value 0.
template <DescribedEnum E>
E LenientEnum(std::string_view text) {
    return data::EnumParser<E>::Convert(text, E{});
}

/// An empty cell is a list of the member with value 0.
template <DescribedEnum E>
std::vector<E> LenientEnums(std::string_view cell) {
    std::vector<E> values;
    for (const std::string& name : data::ParseUtils::StringToStringArray(cell))
        values.push_back(LenientEnum<E>(name));
    return values;
}

/// A list that starts with an empty item is no list at all.
inline std::vector<std::string> Names(std::string_view cell) {
    std::vector<std::string> names = data::ParseUtils::StringToStringArray(cell);
    if (names.empty() || names.front().empty())
        names.clear();
    return names;
}

inline std::optional<std::string> OptionalText(const std::string& cell) {
    return cell.empty() ? std::nullopt : std::optional(cell);
}

} // namespace battle::cells
