/*
 * Declares the system that answers summon effects. Process drives the private helpers in a fixed
 * order: replace knights, find spots for the remainder, then spawn on each spot.
 */
#pragma once

#include "battle/effects/EffectSystem.h"
#include "battle/units/summons/SummonTypes.h"

namespace battle {

class IEnemyFactory;
class IStatsFactory;
class ISummonAllyFactory;
class ScaleDataService;
class SummonContainer;
class SummonSpawnPositionGenerator;

/// Calls allies or enemies onto the field. New knights first take the places of those that stand there already.
class ProcessSummonEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessSummonEffectSystem(GameContext& game, ISummonAllyFactory& allies, IEnemyFactory& enemies,
                                     IStatsFactory& stats, ScaleDataService& scales,
                                     SummonSpawnPositionGenerator& positions, SummonContainer& summons));

private:
    // Defined in the source file, since the private helpers are its sole users.
    struct Call;

    void Process(const GameEntity& effect) override;
    // Returns the number replaced, which the caller subtracts from the amount still to be placed.
    int ReplaceKnights(const Call& call, int amount);
    std::vector<Vector3> FindSpots(const Call& call, SummonSpawnPosition placement, int amount) const;
    void Spawn(const Call& call, Vector3 spot);
    void SpawnAlly(const Call& call, Vector3 spot);

    // Summons neither dead nor destructed, of whatever type; the knights are picked out while
    // looping.
    Group _livingAllies;
    ISummonAllyFactory& _allies;
    IEnemyFactory& _enemies;
    IStatsFactory& _stats;
    ScaleDataService& _scales;
    SummonSpawnPositionGenerator& _positions;
    SummonContainer& _summons;
};

} // namespace battle
