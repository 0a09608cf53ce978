#pragma once

#include "battle/model/Feature.h"

namespace battle {

class EntityBehaviour;

/// Gives each of the top bars an entity, so that systems find it like any other view.
class IBarsFactory {
public:
    virtual ~IBarsFactory() = default;
    virtual GameEntity& CreateBossHpBar(EntityBehaviour& view) = 0;
    virtual GameEntity& CreateWaveBar(EntityBehaviour& view) = 0;
    virtual GameEntity& CreateBattlePointsBar(EntityBehaviour& view) = 0;
};

class BarsFactory final : public IBarsFactory {
public:
    GameEntity& CreateBossHpBar(EntityBehaviour& view) override { return Bind(view); }
    GameEntity& CreateWaveBar(EntityBehaviour& view) override { return Bind(view); }
    GameEntity& CreateBattlePointsBar(EntityBehaviour& view) override { return Bind(view); }

private:
    static GameEntity& Bind(EntityBehaviour& view);
};

/// The bars at the top of the screen, and the card counters on the champions.
class UIFeature final : public Feature {
public:
    INJECT(UIFeature(ISystemFactory& systems));
};

} // namespace battle
