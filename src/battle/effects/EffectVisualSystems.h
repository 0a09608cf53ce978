#pragma once

#include "battle/model/Feature.h"

// These run in the step in which an effect is applied, so a hit shows one step before the health drops.

namespace data {
class VfxFactory;
}

namespace ui {
class UiRoot;
}

namespace battle {

class FlyDamageViewDataSelector;
class IStaticDataService;

/// Shakes the castle, and gives other units a floating number and a flash.
class ApplyDamageEffectsVisualSystem final : public IExecuteSystem {
public:
    INJECT(ApplyDamageEffectsVisualSystem(GameContext& game, IStaticDataService& staticData,
                                          FlyDamageViewDataSelector& looks, ui::UiRoot& uiRoot));

    void Execute() override;

private:
    void ShowNumber(const GameEntity& effect, const GameEntity& armament, const GameEntity& target) const;
    void FlashTargets() const;

    Group _effects;
    IStaticDataService& _staticData;
    FlyDamageViewDataSelector& _looks;
    ui::UiRoot& _uiRoot;
};

class ApplyHealEffectsVisualSystem final : public IExecuteSystem {
public:
    INJECT(ApplyHealEffectsVisualSystem(GameContext& game));

    void Execute() override;

private:
    Group _effects;
};

/// Shows an effect's own visual on its target.
class ApplyEffectsFxVisualSystem final : public IExecuteSystem {
public:
    INJECT(ApplyEffectsFxVisualSystem(GameContext& game, data::VfxFactory& vfx));

    void Execute() override;

private:
    Group _effects;
    data::VfxFactory& _vfx;
};

} // namespace battle
