/*
 * Builds the small texts that the interface needs: localization keys, which start with "#" and end
 * in an id or name, rich-text tags, and formatted numbers. The key functions do not translate;
 * they return the key itself.
 */
#include "data/text/StringExtensions.h"

#include "engine/core/NumberFormat.h"

namespace data {

std::string ToChampionName(int id) {
    return fmt::format("#champ_name_{0}", id);
}

std::string ToTurretName(int id) {
    return fmt::format("#turret_name_{0}", id);
}

std::string ToBattleSkillName(int id) {
    return fmt::format("#battle_skill_name_{0}", id);
}

std::string ToEnemyName(int id) {
    return fmt::format("#enemy_name_{0}", id);
}

std::string ToBuildingName(std::string_view name) {
    return fmt::format("#building_{0}", name);
}

std::string ToUnitTypeName(meta::UnitType type) {
    return fmt::format("#unit_type_name_{0}", type);
}

std::string ToRarityName(meta::UnitRarity rarity) {
    return fmt::format("#rarity_{0}", rarity);
}

std::string ToTmpSpriteText(std::string_view spriteName) {
    return fmt::format("<sprite name=\"{0}\">", spriteName);
}

std::string WithColorTag(std::string_view text, std::string_view hexColor) {
    return fmt::format("<color=#{0}>{1}</color>", hexColor, text);
}

std::string WithColorTag(std::string_view text, Color color) {
    return WithColorTag(text, color.ToHex());
}

// The limits are tested from the smallest up. Below 10000 isShorten has no effect, so 9999 keeps
// its digits, and a negative quantity leaves at the first test without grouping.
std::string ToRewardQuantity(int quantity, bool isShorten) {
    if (quantity < 1000)
        return std::to_string(quantity);
    if (quantity < 10'000)
        return FormatNumber(quantity, "# ###");
    if (!isShorten)
        return FormatNumber(quantity, "# ### ###");
    // Integer division cuts off instead of rounding: 9999999 becomes "9999k", and the next number
    // is "10M".
    return quantity < 10'000'000 ? fmt::format("{0}k", quantity / 1000) : fmt::format("{0}M", quantity / 1'000'000);
}

std::string ToBuffPercentValue(float value, bool isPercent) {
    if (isPercent)
        value *= 100;
    // Only the plus has to be added, as a negative number brings its own minus. Zero gets no sign.
    return (value > 0 ? "+" : "") + FormatNumber(value, "0");
}

std::string ToStringInvariant(float value) {
    // Without the L option fmt ignores the locale, so the decimal separator is a point everywhere:
    // 0.5 gives "0.5".
    return fmt::format("{0}", value);
}

} // namespace data
