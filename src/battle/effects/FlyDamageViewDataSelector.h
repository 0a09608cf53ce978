#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameEntity;
class IStaticDataService;
struct DamageViewData;

/// The look of one floating damage number.
struct FlyDamageViewData {
    engine::Color Color;
    float Scale = 1;
};

/// Chooses the look that tells the player how a hit went.
class FlyDamageViewDataSelector {
public:
    INJECT(FlyDamageViewDataSelector(IStaticDataService& staticData)) : _staticData(staticData) {}

    FlyDamageViewData CreateData(const GameEntity& ability, const DamageViewData& hit) const;
    /// A target made vulnerable to everything shows the rage look, whatever the hit.
    FlyDamageViewData GetDataBasedOnVulnerability(const GameEntity& target, const FlyDamageViewData& look) const;

private:
    FlyDamageViewData Look(Color color, float scale) const;

    IStaticDataService& _staticData;
};

} // namespace battle
