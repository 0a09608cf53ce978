#pragma once

#include "framework/Prelude.h"
#include "meta/collection/runes/RuneStoneBuffBattleData.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

class BaseSlot;
class EntityBehaviour;
class GameEntity;
class IScalesSetuper;
class IStatsFactory;

/// Brings a hired champion to life on the view that stands in its slot.
class IChampionFactory {
public:
    virtual ~IChampionFactory() = default;

    virtual GameEntity& CreateChampion(EntityBehaviour& view, int championId, int level, meta::UnitRarity rarity,
                                       const std::vector<meta::RuneStoneBuffBattleData>& runes) = 0;
};

class ChampionFactory final : public IChampionFactory {
public:
    INJECT(ChampionFactory(IStatsFactory& stats, IScalesSetuper& scales)) : _stats(stats), _scales(scales) {}

    GameEntity& CreateChampion(EntityBehaviour& view, int championId, int level, meta::UnitRarity rarity,
                               const std::vector<meta::RuneStoneBuffBattleData>& runes) override;

private:
    IStatsFactory& _stats;
    IScalesSetuper& _scales;
};

/// What a tap on a champion's slot does during a battle.
class IChampionBattleClickHandler {
public:
    virtual ~IChampionBattleClickHandler() = default;

    virtual void OnBattleClick(BaseSlot& slot) = 0;
};

class ChampionBattleClickHandler final : public IChampionBattleClickHandler {
public:
    void OnBattleClick(BaseSlot& slot) override;
};

} // namespace battle
