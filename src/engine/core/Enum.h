#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its names, for parsing, formatting and JSON. Put it in the enumeration's namespace:
///
///     enum class UnitType { Champion = 0, Turret = 1 };
///     DESCRIBE_ENUM(UnitType, Champion, Turret)
#define DESCRIBE_ENUM(Enum, ...)                                                                                       \
    inline const ::engine::EnumTable& DescribeEnum(Enum) {                                                             \
        using enum Enum;                                                                                               \
        static constexpr Enum members[] = {__VA_ARGS__};                                                               \
        static const ::engine::EnumTable table(#Enum, #__VA_ARGS__,                                                    \
                                               [](size_t i) { return static_cast<int>(members[i]); });                 \
        return table;                                                                                                  \
    }

namespace engine {

/// The names and values of one enumeration, in the order described. Several names may share a value.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value = 0;
    };

    EnumTable(std::string_view typeName, std::string_view names, int (*valueAt)(size_t));

    std::string_view TypeName() const { return _typeName; }
    const std::vector<Member>& Members() const { return _members; }

    /// The first name of the value, or its number when it has none.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;
    bool IsDefined(int value) const;

private:
    std::string_view _typeName;
    std::vector<Member> _members;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <DescribedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = DescribeEnum(E{}).ValueOf(name, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : DescribeEnum(E{}).Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace engine

template <engine::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(engine::EnumName(value), context);
    }
};
