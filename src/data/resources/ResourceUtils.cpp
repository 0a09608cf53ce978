/*
 * Builds display strings for resources by joining an icon, a formatted number and a colour. The
 * icon name comes from the enum name, and the price, delta and shortfall texts are put together
 * from the smaller methods here.
 */
#include "data/resources/ResourceUtils.h"

#include "data/rewards/RewardUtils.h"
#include "data/text/StringExtensions.h"
#include "engine/core/NumberFormat.h"

namespace data {

std::string ResourceUtils::GetName(ResourceType type) {
    return EnumName(type);
}

std::string ResourceUtils::GetIconName(ResourceType type) {
    // Renaming an enum value also changes the icon looked for: `BattleEnergy` gives
    // "battleenergy_icon".
    return strings::ToLower(GetName(type)) + "_icon";
}

std::string ResourceUtils::GetIconText(ResourceType type) {
    return ToTmpSpriteText(GetIconName(type));
}

std::string ResourceUtils::GetColorTag(ResourceType type) {
    switch (type) {
    case ResourceType::Gold: return "FEDA0D";
    case ResourceType::Gem: return "00D600";
    default: return "FFFFFF";
    }
}

std::string ResourceUtils::ToResourceString(int value) {
    return FormatNumber(value, "#,0", " ");
}

std::string ResourceUtils::ToPriceString(ResourceType type, int price, bool isShorten) {
    return PriceString(price, isShorten, GetIconText(type));
}

std::string ResourceUtils::PriceString(int price, bool isShorten, std::string_view iconText) {
    return std::string(iconText) + ToRewardQuantity(price, isShorten);
}

std::string ResourceUtils::ToPriceSoulString(int price, bool isShorten) {
    return PriceString(price, isShorten, RewardUtils::GetSoulIconTmpText());
}

std::string ResourceUtils::GetColoredDelta(ResourceType type, int delta, bool withSign, bool isShorten) {
    if (!withSign)
        return WithColorTag(ToPriceString(type, delta, isShorten), GetColorTag(type));
    // The sign is written apart, ahead of the icon, so the number itself must be positive: -250
    // becomes "-", the icon, then 250. Zero gets a "+". The 64-bit step keeps the lowest int from
    // overflowing.
    const int size = math::SaturateToInt(std::abs(int64_t{delta}));
    return WithColorTag((delta < 0 ? "-" : "+") + ToPriceString(type, size, isShorten), GetColorTag(type));
}

std::string ResourceUtils::GetNotEnoughText(ResourceType type, int lack) {
    const std::string shortfall = fmt::format("{0}: {1}", GetName(type), ToRewardQuantity(lack, false));
    // The icon stays outside the colour tag.
    return "Need more\n" + WithColorTag(shortfall, GetColorTag(type)) + GetIconText(type);
}

} // namespace data
