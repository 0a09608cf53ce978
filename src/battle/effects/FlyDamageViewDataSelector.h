#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameEntity;
class IStaticDataService;
struct DamageFlyTextPreset;
struct DamageViewData;

/// The look of one floating damage number.
struct FlyDamageViewData {
    engine::Color Color;
    float Scale = 1;
};

/// Chooses the look that tells the player how a hit went. Every look draws its own size.
class FlyDamageViewDataSelector {
public:
    INJECT(FlyDamageViewDataSelector(IStaticDataService& staticData)) : _staticData(staticData) {}

    FlyDamageViewData CreateData(const GameEntity& ability, const DamageViewData& hit) const;

    /// A target made vulnerable to everything shows the rage look, whatever the hit.
    Color GetColor(const FlyDamageViewData& look, const GameEntity& target) const;
    float GetScale(const FlyDamageViewData& look, const GameEntity& target) const;

    FlyDamageViewData GetSkillData() const;
    FlyDamageViewData GetResistData() const;
    FlyDamageViewData GetVulnerabilityData() const;
    FlyDamageViewData GetImmuneData() const;
    FlyDamageViewData GetNormalData() const;
    FlyDamageViewData GetRageData() const;

private:
    template <class Value>
    Value GetDataBasedOnVulnerability(const GameEntity& target, Value FlyDamageViewData::* value,
                                      const FlyDamageViewData& look) const;
    /// The preset's colour and size of one look, the size scaled as all damage texts are.
    FlyDamageViewData Look(Color DamageFlyTextPreset::* color, float DamageFlyTextPreset::* scale) const;

    IStaticDataService& _staticData;
};

} // namespace battle
