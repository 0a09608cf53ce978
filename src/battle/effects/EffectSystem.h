#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Carries out every real effect of one kind, once.
class EffectSystem : public IExecuteSystem {
public:
    void Execute() final {
        for (GameEntity& effect : _effects) {
            // Marked first, so that an effect that fails is not tried again.
            effect.SetProcessed();
            Process(effect);
        }
    }

protected:
    EffectSystem(GameContext& game, const Matcher& effects)
        : _effects(game.GetGroup(effects.NoneOf(GameMatcher::PotentialEffect))) {}

private:
    virtual void Process(const GameEntity& effect) = 0;

    Group _effects;
};

} // namespace battle
