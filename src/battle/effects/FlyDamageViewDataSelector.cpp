#include "battle/effects/FlyDamageViewDataSelector.h"

#include "battle/abilities/damage/DamageViewData.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/model/GameEntity.h"

namespace battle {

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

template <class Value>
Value FlyDamageViewDataSelector::GetDataBasedOnVulnerability(const GameEntity& target, Value FlyDamageViewData::* value,
                                                             const FlyDamageViewData& look) const {
    return target.IsVulnerability() ? GetRageData().*value : look.*value;
}

FlyDamageViewData FlyDamageViewDataSelector::GetSkillData() const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return Look(preset.SkillColor, preset.SkillScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetResistData() const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return Look(preset.ResistColor, preset.ResistScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetVulnerabilityData() const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return Look(preset.VulnerabilityColor, preset.VulnerabilityScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetImmuneData() const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return Look(preset.ImmuneColor, preset.ImmuneScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetNormalData() const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return Look(preset.DefaultColor, preset.DefaultScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetRageData() const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return Look(preset.TapRageColor, preset.TapRageScale);
}

FlyDamageViewData FlyDamageViewDataSelector::Look(Color color, float scale) const {
    return {color, _staticData.DamageTextScale() * scale};
}

} // namespace battle
