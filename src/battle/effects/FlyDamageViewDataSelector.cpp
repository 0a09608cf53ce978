#include "battle/effects/FlyDamageViewDataSelector.h"

#include "battle/abilities/damage/DamageViewData.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/model/GameEntity.h"

namespace battle {

FlyDamageViewData FlyDamageViewDataSelector::CreateData(const GameEntity& ability, const DamageViewData& hit) const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    if (ability.IsSkillAbility() || hit.IsCrit)
        return Look(preset.SkillColor, preset.SkillScale);
    if (hit.IsResist)
        return Look(preset.ResistColor, preset.ResistScale);
    if (hit.isVulnerability)
        return Look(preset.VulnerabilityColor, preset.VulnerabilityScale);
    if (hit.isImmune)
        return Look(preset.ImmuneColor, preset.ImmuneScale);
    return Look(preset.DefaultColor, preset.DefaultScale);
}

FlyDamageViewData FlyDamageViewDataSelector::GetDataBasedOnVulnerability(const GameEntity& target,
                                                                         const FlyDamageViewData& look) const {
    const DamageFlyTextPreset& preset = _staticData.DamageFlyTextPreset();
    return target.IsVulnerability() ? Look(preset.TapRageColor, preset.TapRageScale) : look;
}

FlyDamageViewData FlyDamageViewDataSelector::Look(Color color, float scale) const {
    return {color, _staticData.DamageTextScale() * scale};
}

} // namespace battle
