/*
 * Turns a monster's damage factors into rows of icon and percentage, skipping factors of exactly
 * 1, which change nothing.
 */
#include "meta/collection/bestiary/DamageModifierItem.h"

#include "data/localization/TextWrapper.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {

REGISTER_COMPONENT(DamageModifierItem)

void DamageModifierItem::Setup(const std::string& iconPath, float value) {
    _damageTypeIcon->Load(iconPath);
    // The number is the change from normal damage: 1.5 gives 50, 0.75 gives -25. Rounding comes
    // first, as a float 1.15 lands just under 15 and a plain cast would cut it to 14.
    _valueText->SetParameter(math::SaturateToInt(std::nearbyint((value - 1) * 100))).Localize(GetValueText(value));
}

std::string DamageModifierItem::GetValueText(float value) {
    if (value < 0)
        return "#enemy_damage_modifier_heal";
    if (value > 1)
        return "#enemy_damage_modifier_vulnerability";
    return value == 0 ? "#enemy_damage_modifier_immune" : "#enemy_damage_modifier_resist";
}

void DamageModifierCollectionPresenter::SetupItems(const std::vector<battle::VulnerabilityModifier>& modifiers) {
    Dispose();
    for (const battle::VulnerabilityModifier& modifier : modifiers)
        if (modifier.Value != 1)
            CreateItem().Setup(fmt::format("DamageTypeIcons/DamageType_{0}", modifier.Group), modifier.Value);
}

} // namespace meta
