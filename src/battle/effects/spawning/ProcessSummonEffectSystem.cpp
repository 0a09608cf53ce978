/*
 * Carries out summon effects: it works out who summons, how many units come and where, then
 * creates them one by one. Process gathers the facts shared by the whole effect in a Call and
 * hands it to the helpers. Knights get a special path, since part of the amount may be spent on
 * replacing those already standing before spots are sought for the rest. Allies and enemies come
 * from different factories and take their hit radius from different tables.
 */
#include "battle/effects/spawning/ProcessSummonEffectSystem.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "battle/units/summons/SummonAllyFactory.h"
#include "battle/units/summons/SummonSpawnPositionGenerator.h"

#include <cmath>

namespace battle {
namespace {

using M = GameMatcher;

// A summoner without a level still summons, at level 1, and the log records it.
int LevelOf(const GameEntity& summoner) {
    if (summoner.HasUnitLevel())
        return summoner.UnitLevel();
    Log::Error("Producer doesn't have CharacterLevel");
    return 1;
}

// Names the effect row that asked for the enemy, so that a failed lookup can point at it.
data::NameSource SummonedBy(const SummonSetup& setup) {
    return {"Effects", "effect", setup.EffectId, "SummonData"};
}

meta::UnitRarity RarityOf(const GameEntity& summoner) {
    if (summoner.HasUnitRarity())
        return summoner.UnitRarity();
    Log::Error("Producer doesn't have CharacterRarity");
    return meta::UnitRarity::Common;
}

Vector3 RandomPointAround(Vector3 center) {
    // Whole numbers of radians spread evenly enough around the circle.
    const auto angle = static_cast<float>(Random::Range(0, 360));
    const float radius = Random::Range(2.0f, 3.0f);
    // The offset lies flat on the ground and keeps the center's height. Angle 0 with radius 2.5,
    // for example, gives the center plus (0, 0, 2.5).
    return center + Vector3(radius * std::sin(angle), 0, radius * std::cos(angle));
}

} // namespace

// Holds references to the effect's setup and to the summoner, so it must not outlive the Process
// call that builds it. Level and rarity are read once, which also keeps a missing one from being
// logged for each unit.
struct ProcessSummonEffectSystem::Call {
    const SummonSetup& Setup;
    const GameEntity& Summoner;
    int Level = 0;
    meta::UnitRarity Rarity{};
};

ProcessSummonEffectSystem::ProcessSummonEffectSystem(GameContext& game, ISummonAllyFactory& allies,
                                                     IEnemyFactory& enemies, IStatsFactory& stats,
                                                     ScaleDataService& scales, SummonSpawnPositionGenerator& positions,
                                                     SummonContainer& summons)
    : EffectSystem(game, M::AllOf(M::SummonEffect, M::SummonSetup, M::AbilityProducerId)),
      _livingAllies(
          game.GetGroup(M::AllOf(M::Summon, M::SummonUnitType, M::PhysicObject).NoneOf(M::Dead, M::Destructed))),
      _allies(allies),
      _enemies(enemies),
      _stats(stats),
      _scales(scales),
      _positions(positions),
      _summons(summons) {}

void ProcessSummonEffectSystem::Process(const GameEntity& effect) {
    GameEntity* summoner = EffectEntityExtensions::AbilityProducer(effect);
    if (!summoner)
        return;

    const SummonSetup& setup = effect.SummonSetup();
    const Call call{setup, *summoner, LevelOf(*summoner), RarityOf(*summoner)};
    // An effect without an amount stays at 0 and summons nothing.
    int amount = 0;
    // The scaled amount is cut, not rounded: 2.9 gives 2 units.
    if (setup.SummonAmount)
        amount = math::TruncateToInt(_scales.GetUpgradedByAdditiveAndScaleStats(*setup.SummonAmount, summoner));

    SummonSpawnPosition placement = setup.SummonSpawnPosition;
    // Replaced knights count towards the amount. With 3 called and 2 standing, 2 are replaced and
    // 1 is left to find a spot. Knights go to the castle line whatever placement the setup names.
    if (setup.SummonType == SummonUnitType::AllyKnight) {
        amount -= ReplaceKnights(call, amount);
        placement = SummonSpawnPosition::LineNearCastle;
    }
    for (const Vector3& spot : FindSpots(call, placement, amount))
        Spawn(call, spot);
    Log::Info("Processed Summon effect!");
}

// Returns how many knights were replaced, at most `amount`, so the caller's remainder cannot drop
// below zero through this step.
int ProcessSummonEffectSystem::ReplaceKnights(const Call& call, int amount) {
    int replaced = 0;
    for (GameEntity& ally : _livingAllies) {
        if (replaced >= amount)
            break;
        // The group also lets other kinds of summons in, such as stones, which must not be swapped
        // for knights.
        if (ally.SummonUnitType() != SummonUnitType::AllyKnight)
            continue;
        // The old knight is marked dead first, and its position is then read for the newcomer.
        ally.SetDead().SetProcessingDeath();
        SpawnAlly(call, ally.Position());
        ++replaced;
    }
    return replaced;
}

std::vector<Vector3> ProcessSummonEffectSystem::FindSpots(const Call& call, SummonSpawnPosition placement,
                                                          int amount) const {
    const SummonSetup& setup = call.Setup;
    // Kept as a lambda so that the table is consulted just for the placements that need a radius;
    // a spot near the summoner needs none.
    const auto radius = [&] {
        // The id of a summoned enemy is a monster's, which the allies' table knows nothing of.
        if (setup.SummonType == SummonUnitType::Enemy)
            return _stats.GetEnemyStats(setup.SummonId, call.Level, std::nullopt, SummonedBy(setup)).HitRadius;
        return _allies.GetHitRadius(setup.SummonId, call.Level, call.Rarity);
    };

    if (placement == SummonSpawnPosition::LineNearCastle)
        return _positions.GenerateLinePositions(setup.SummonType, radius(), amount, setup.SpawnOnUsedPositions);
    if (placement == SummonSpawnPosition::RandomPoint)
        return _positions.GenerateRandomPointPositions(setup.SummonType, radius(), amount, setup.SpawnOnUsedPositions);

    std::vector<Vector3> spots;
    if (placement == SummonSpawnPosition::NearTarget) {
        // These points are scattered around the summoner and are not compared with used positions,
        // so they may lie close together.
        for (int i = 0; i < amount; ++i)
            spots.push_back(RandomPointAround(EffectEntityExtensions::PositionOf(call.Summoner)));
    }
    // A placement that none of the branches handles yields an empty list, and so no units.
    return spots;
}

void ProcessSummonEffectSystem::Spawn(const Call& call, Vector3 spot) {
    const SummonUnitType type = call.Setup.SummonType;
    if (type == SummonUnitType::AllyKnight || type == SummonUnitType::AllyStone)
        SpawnAlly(call, spot);
    else if (type == SummonUnitType::Enemy)
        _enemies
            .CreateEnemy(spot,
                         _stats.GetEnemyStats(call.Setup.SummonId, call.Level, std::nullopt, SummonedBy(call.Setup)))
            .SetSummon();
}

// Serves both fresh spots and replaced knights. The ally has to exist before its spawn ability,
// which is created for that entity.
void ProcessSummonEffectSystem::SpawnAlly(const Call& call, Vector3 spot) {
    const SummonSetup& setup = call.Setup;
    GameEntity& ally =
        _allies.CreateAlly(setup.SummonType, setup.SummonId, call.Level, call.Rarity, call.Summoner, spot).SetSummon();
    _allies.CreateSpawnAbilityForAlly(setup.SummonId, call.Level, call.Rarity, ally, spot);

    // A stone never turns, and keeps other things off its ground.
    if (setup.SummonType == SummonUnitType::AllyStone) {
        ally.RemoveViewWorldRotation();
        _summons.AddSummonPosition(ally.Id(), setup.SummonType, spot, ally.HitRadius());
    }
}

} // namespace battle
