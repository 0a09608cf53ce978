#pragma once

#include "data/resources/ResourceType.h"

namespace data {

/// The rich texts in which the interface shows amounts, prices and shortfalls.
class ResourceUtils {
public:
    static std::string GetName(ResourceType type);
    /// Such as "gold_icon".
    static std::string GetIconName(ResourceType type);
    static std::string GetIconText(ResourceType type);
    /// Six hexadecimal digits.
    static std::string GetColorTag(ResourceType type);

    /// Such as "1 234 567".
    static std::string ToResourceString(int value);
    static std::string ToPriceString(ResourceType type, int price, bool isShorten);
    static std::string PriceString(int price, bool isShorten, std::string_view iconText);
    static std::string ToPriceSoulString(int price, bool isShorten);
    static std::string GetColoredDelta(ResourceType type, int delta, bool withSign, bool isShorten);
    static std::string GetNotEnoughText(ResourceType type, int lack);
};

} // namespace data
