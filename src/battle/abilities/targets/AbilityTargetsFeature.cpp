/*
 * Gives each ability that is processing an attack its target, with the system chosen by the
 * ability's target mode. The distance modes reuse DistanceNearestTargetSystem, the producer modes
 * share a template, and the castle and random enemy modes have their own loops. Results are
 * written through SetTarget into the ability's TargetId. Order matters among the first three
 * systems: the fallback matches abilities that the earlier searches left without a target, so it
 * has to come after them.
 */
#include "battle/abilities/targets/AbilityTargetsFeature.h"

#include "battle/abilities/targets/DistanceNearestTargetSystem.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "framework/collections/RandomExtensions.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;
using EffectEntityExtensions::Producer;

// Shared base of the filters: an ability gets a target only while it is processing an attack, and
// only from the systems of its own mode.
Matcher AbilityOfThePass(GameComponent targetMode) {
    return M::AllOf(M::Ability, M::ProcessingAttack, targetMode);
}

/// Spreads a series over different enemies.
class FindTargetForAbilitiesWithDistanceNearestWithChangeTargetEveryCastSystem final
    : public DistanceNearestTargetSystem {
public:
    // The buffer is part of the filter because both overrides below read it without a check.
    INJECT(FindTargetForAbilitiesWithDistanceNearestWithChangeTargetEveryCastSystem(GameContext& game))
        : DistanceNearestTargetSystem(game,
                                      AbilityOfThePass(M::AbilityWithNearestEnemyTarget)
                                          .AllOf(M::ChangeTargetEveryCast, M::ProcessedTargetBuffer),
                                      AttackableEnemies()) {}

private:
    bool InvalidTarget(const GameEntity& ability, const GameEntity& target) const override {
        return ContainsId(ability.ProcessedTargetBuffer(), target.Id());
    }

    // Remembers the choice so that the next cast passes over it. With enemies 7 and 9, 7 being
    // nearer, casts that share the buffer take 7, then 9, then nobody, and the missing target is
    // left to the fallback system.
    void SetNearestTarget(GameEntity& ability, std::optional<int> targetId) override {
        SetTarget(ability, targetId);
        if (targetId)
            ability.ProcessedTargetBuffer().push_back(*targetId);
    }
};

// Keeps no record of earlier targets, so repeated casts stay on the same enemy while it remains
// the nearest.
class FindTargetForAbilitiesWithDistanceNearestEnemyWithoutChangeTargetEveryCastSystem final
    : public DistanceNearestTargetSystem {
public:
    INJECT(FindTargetForAbilitiesWithDistanceNearestEnemyWithoutChangeTargetEveryCastSystem(GameContext& game))
        : DistanceNearestTargetSystem(
              game, AbilityOfThePass(M::AbilityWithNearestEnemyTarget).NoneOf(M::ChangeTargetEveryCast),
              AttackableEnemies()) {}
};

/// Lets a series that has run out of different enemies go on with the nearest.
class FindAnyTargetForAbilitiesWithDistanceNearestEnemyWithoutTargetSystem final : public DistanceNearestTargetSystem {
public:
    // Matching on a missing TargetId is what makes this a fallback. It has no InvalidTarget rule
    // and adds nothing to the buffer, so enemies already chosen can be taken again.
    INJECT(FindAnyTargetForAbilitiesWithDistanceNearestEnemyWithoutTargetSystem(GameContext& game))
        : DistanceNearestTargetSystem(game,
                                      AbilityOfThePass(M::AbilityWithNearestEnemyTarget)
                                          .AllOf(M::AttackAnyEnemyIfAllProcessed)
                                          .NoneOf(M::TargetId),
                                      AttackableEnemies()) {}
};

/// A target mode that looks only at the producer. When it finds nobody, the ability keeps its last target.
template <GameComponent Mode, std::optional<int> (*Choose)(const GameEntity& producer)>
class FindTargetByProducerSystem final : public IExecuteSystem {
public:
    INJECT(FindTargetByProducerSystem(GameContext& game)) : _abilities(game.GetGroup(AbilityOfThePass(Mode))) {}

    // An ability without a producer is passed over as well.
    void Execute() override {
        for (GameEntity& ability : _abilities)
            if (const GameEntity* producer = Producer(ability))
                if (const std::optional<int> targetId = Choose(*producer))
                    SetTarget(ability, targetId);
    }

private:
    Group _abilities;
};

// Draws from the ids in the producer's target buffer; a producer without a buffer chooses nobody.
std::optional<int> AnyItTouches(const GameEntity& producer) {
    return producer.HasTargetBuffer() ? RandomExtensions::TryPickRandom(producer.TargetBuffer()) : std::nullopt;
}

std::optional<int> Itself(const GameEntity& producer) {
    return producer.Id();
}

using FindTargetForAbilitiesWithRandomTargetInBufferSystem =
    FindTargetByProducerSystem<M::AbilityWithRandomTargetInBuffer, AnyItTouches>;
using FindTargetForAbilitiesWithAbilityProducerTargetSystem =
    FindTargetByProducerSystem<M::AbilityWithProducerTarget, EffectEntityExtensions::TargetIdOrNull>;
using FindTargetForAbilitiesWithSelfTargetSystem = FindTargetByProducerSystem<M::AbilityWithSelfTarget, Itself>;

class FindTargetForAbilitiesWithCastleTargetSystem final : public IExecuteSystem {
public:
    INJECT(FindTargetForAbilitiesWithCastleTargetSystem(GameContext& game))
        : _abilities(game.GetGroup(AbilityOfThePass(M::AbilityWithCastleTarget))), _castles(game.GetGroup(M::Castle)) {}

    // With no castle the ability keeps its earlier target; with several, the last one visited
    // stays.
    void Execute() override {
        for (GameEntity& ability : _abilities)
            for (const GameEntity& castle : _castles)
                SetTarget(ability, castle.Id());
    }

private:
    Group _abilities;
    Group _castles;
};

// Each ability draws for itself, so two abilities in one pass can get different enemies. Unlike in
// the producer modes, a draw that finds nobody removes the old target.
class FindTargetForAbilitiesWithRandomEnemyInChampionAttackAreaSystem final : public IExecuteSystem {
public:
    INJECT(FindTargetForAbilitiesWithRandomEnemyInChampionAttackAreaSystem(GameContext& game))
        : _abilities(game.GetGroup(AbilityOfThePass(M::AbilityWithRandomEnemyInChampionAttackAreaTarget))),
          _enemies(game.GetGroup(AttackableEnemies())) {}

    void Execute() override {
        for (GameEntity& ability : _abilities) {
            const GameEntity* enemy = RandomExtensions::PickRandom(_enemies.GetEntities(_candidates));
            SetTarget(ability, enemy ? std::optional(enemy->Id()) : std::nullopt);
        }
    }

private:
    Group _abilities;
    Group _enemies;
    // Scratch list kept between runs so that its storage can be reused.
    std::vector<GameEntity*> _candidates;
};

} // namespace

AbilityTargetsFeature::AbilityTargetsFeature(ISystemFactory& systems) {
    AddSystems<FindTargetForAbilitiesWithDistanceNearestWithChangeTargetEveryCastSystem,
               FindTargetForAbilitiesWithDistanceNearestEnemyWithoutChangeTargetEveryCastSystem,
               FindAnyTargetForAbilitiesWithDistanceNearestEnemyWithoutTargetSystem,
               FindTargetForAbilitiesWithRandomTargetInBufferSystem,
               FindTargetForAbilitiesWithAbilityProducerTargetSystem, FindTargetForAbilitiesWithCastleTargetSystem,
               FindTargetForAbilitiesWithSelfTargetSystem,
               FindTargetForAbilitiesWithRandomEnemyInChampionAttackAreaSystem>(systems);
}

} // namespace battle
