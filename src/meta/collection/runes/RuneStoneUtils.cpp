/*
 * Builds the asset paths for a stone's pictures from its form, rarity and buffs, and sets up the
 * damage type widget. The paths must match the names of the sprites, which use the rarity's name
 * in lower case.
 */
#include "meta/collection/runes/RuneStoneUtils.h"

#include "battle/frame/damagetypes/DamageTypesWidget.h"
#include "engine/core/Strings.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"

namespace meta {

using battle::EffectGroup;

namespace {

std::string LowerCaseName(RuneStoneRarity rarity) {
    return engine::strings::ToLower(fmt::format("{0}", rarity));
}

} // namespace

std::string RuneStoneUtils::GetSpritePath(int formId, RuneStoneRarity rarity) {
    // Form 3 with rarity Rare gives "RuneStones/stone_rare_3".
    return fmt::format("RuneStones/stone_{0}_{1}", LowerCaseName(rarity), formId);
}

std::string RuneStoneUtils::GetMaskSpritePath(int formId) {
    return fmt::format("RuneStones/stone_mask_{0}", formId);
}

std::string RuneStoneUtils::GetRandomFormSpritePath(RuneStoneRarity rarity) {
    return "RuneStones/stone_random_form_" + LowerCaseName(rarity);
}

std::string RuneStoneUtils::GetBuffIconPath(const std::vector<int>& buffIds, const RuneStoneBuffsConfig& buffs) {
    // The icon is chosen by the first stat of the first buff, not by the buff's id. `buffIds` must
    // not be empty, or `at` throws.
    return fmt::format("RuneStones/BuffIcons/Buff_{0}", buffs[buffIds.at(0)].Stats.at(0));
}

EffectGroup RuneStoneUtils::GetDamageType(const std::vector<int>& buffIds, const RuneStoneBuffsConfig& buffs) {
    return buffs[buffIds.at(0)].EffectGroup;
}

void RuneStoneUtils::SetDamageTypeIfAvailable(EffectGroup damageType, battle::DamageTypesWidget& widget) {
    const bool isElement = damageType != EffectGroup::Unknown && damageType != EffectGroup::All;
    // The widget is switched on again for a real element, so one widget can be reused for
    // different stones.
    widget.Object().SetActive(isElement);
    if (isElement)
        widget.SetDamageType(damageType);
}

} // namespace meta
