/*
 * Decides the colour and size of a floating damage number. `CreateData` turns the ability and the
 * outcome of the hit into one look, and `GetColor` and `GetScale` then take that look together
 * with the target, whose state can override it. A caller that reads the look's fields directly
 * misses that override. Looks are read from the static data at each call, so nothing is cached
 * here.
 */
#include "battle/effects/FlyDamageViewDataSelector.h"

#include "battle/abilities/damage/DamageViewData.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/model/GameEntity.h"

namespace battle {

// The order is the priority when several flags are set: a critical hit that is also resisted gets
// the skill look, and a resisted hit on a vulnerable target the resist look.
FlyDamageViewData FlyDamageViewDataSelector::CreateData(const GameEntity& ability, const DamageViewData& hit) const {
    if (ability.IsSkillAbility() || hit.IsCrit)
        return GetSkillData();
    if (hit.IsResist)
        return GetResistData();
    if (hit.isVulnerability)
        return GetVulnerabilityData();
    if (hit.isImmune)
        return GetImmuneData();
    return GetNormalData();
}

Color FlyDamageViewDataSelector::GetColor(const FlyDamageViewData& look, const GameEntity& target) const {
    return GetDataBasedOnVulnerability(target, &FlyDamageViewData::Color, look);
}

float FlyDamageViewDataSelector::GetScale(const FlyDamageViewData& look, const GameEntity& target) const {
    return GetDataBasedOnVulnerability(target, &FlyDamageViewData::Scale, look);
}

// The member pointer lets colour and size share one rule, so the two cannot disagree about whether
// the rage look applies.
template <class Value>
Value FlyDamageViewDataSelector::GetDataBasedOnVulnerability(const GameEntity& target, Value FlyDamageViewData::* value,
                                                             const FlyDamageViewData& look) const {
    return target.IsVulnerability() ? GetRageData().*value : look.*value;
}

FlyDamageViewData FlyDamageViewDataSelector::GetSkillData() const {
    return Look(&DamageFlyTextPreset::SkillColor, &DamageFlyTextPreset::SkillScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetResistData() const {
    return Look(&DamageFlyTextPreset::ResistColor, &DamageFlyTextPreset::ResistScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetVulnerabilityData() const {
    return Look(&DamageFlyTextPreset::VulnerabilityColor, &DamageFlyTextPreset::VulnerabilityScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetImmuneData() const {
    return Look(&DamageFlyTextPreset::ImmuneColor, &DamageFlyTextPreset::ImmuneScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetNormalData() const {
    return Look(&DamageFlyTextPreset::DefaultColor, &DamageFlyTextPreset::DefaultScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetRageData() const {
    return Look(&DamageFlyTextPreset::TapRageColor, &DamageFlyTextPreset::TapRageScale);
}

FlyDamageViewData FlyDamageViewDataSelector::Look(Color DamageFlyTextPreset::* color,
                                                  float DamageFlyTextPreset::* scale) const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    // Only the size is scaled: a text scale of 1.5 and a preset scale of 2 give 3. The rage look
    // comes through here as well, so callers must not apply the text scale again.
    return {preset.*color, _staticData.DamageTextScale() * preset.*scale};
}

} // namespace battle
