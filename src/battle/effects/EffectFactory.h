#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameContext;
class GameEntity;
class ScaleDataService;
struct EffectSetup;

/// Makes effect entities: one-off consequences of a hit, which the next pass of `EffectFeature` carries out.
class IEffectFactory {
public:
    virtual ~IEffectFactory() = default;

    /// Null for a kind that needs a target when there is none.
    virtual GameEntity* CreateEffect(const EffectSetup& setup, const GameEntity& armament,
                                     std::optional<int> targetId) = 0;
};

class EffectFactory final : public IEffectFactory {
public:
    INJECT(EffectFactory(GameContext& game, ScaleDataService& scales)) : _game(game), _scales(scales) {}

    GameEntity* CreateEffect(const EffectSetup& setup, const GameEntity& armament,
                             std::optional<int> targetId) override;

private:
    GameEntity& CreateDamage(const EffectSetup& setup, const GameEntity& armament, int targetId) const;
    GameEntity& CreateHeal(const EffectSetup& setup, const GameEntity& armament, int targetId) const;

    GameContext& _game;
    ScaleDataService& _scales;
};

} // namespace battle
