/*
 * Marks the units that need a target and then searches for them. Champions are marked in each step
 * by the state of their abilities, enemies on a timer, and the searches match on SearchingTarget.
 * Champions draw from the front rank of enemies, while enemies first look for something in attack
 * range and then fall back to a castle. The two enemy searches depend on their order: the first
 * clears the mark on success, so the second sees only the enemies still unsettled.
 */
#include "battle/abilities/targets/FindTargetFeature.h"

#include "battle/abilities/casting/LiveCasts.h"
#include "battle/abilities/targets/DistanceNearestTargetSystem.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "framework/collections/RandomExtensions.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"

namespace battle {
namespace {

using M = GameMatcher;

/// A champion searches while an ability of it is off cooldown and has nobody worth shooting at.
/// Like the enemies' rule below, it stops for the step at the first unit that is winding up.
class SetSearchingStatusForAllySystem final : public IExecuteSystem {
public:
    INJECT(SetSearchingStatusForAllySystem(GameContext& game))
        : _game(game), _abilities(game.GetGroup(M::AllOf(M::Ability, M::CooldownUp, M::ProducerId))) {}

    void Execute() override {
        for (const GameEntity& ability : _abilities) {
            // Producers that are gone or are not allies are passed over before the cast check, so
            // they cannot end the loop.
            GameEntity* producer = _game.GetEntityWithId(ability.ProducerId());
            if (!producer || !producer->IsAlly())
                continue;
            if (HasLiveCast(_game.GetEntitiesWithAbilityProducerId(producer->Id())))
                return;
            const GameEntity* target = EffectEntityExtensions::Target(ability);
            // Judged by the ability's target, not the champion's own, although the search writes
            // the champion's. A missing target counts as a reason to search.
            producer->SetSearchingTarget(!target || target->IsPotentiallyDead() || target->IsDead());
        }
    }

private:
    GameContext& _game;
    Group _abilities;
};

// The mark is renewed every half second, so an enemy that has settled on a target looks again at a
// later interval.
class SetSearchingStatusForEnemySystem final : public TimerExecuteSystem {
public:
    INJECT(SetSearchingStatusForEnemySystem(GameContext& game, ITimeService& time))
        : TimerExecuteSystem(IntervalSeconds, time), _game(game), _enemies(game.GetGroup(M::Enemy)) {}

private:
    static constexpr float IntervalSeconds = 0.5f;

    void ExecuteOnInterval() override {
        for (GameEntity& enemy : _enemies) {
            // Ends the whole pass: enemies already visited keep their new mark, and the rest wait
            // for a later interval.
            if (HasLiveCast(_game.GetEntitiesWithAbilityProducerId(enemy.Id())))
                return;
            enemy.SetSearchingTarget();
        }
    }

    GameContext& _game;
    Group _enemies;
};

/// Remembers the targets of the lowest distance level that it has been shown.
class NearestTargetsService {
public:
    void Clear() { _ids.clear(); }

    // Fed the levels 3, 1, 1 and 2, it drops the first id on the second call, keeps both ids of
    // level 1 and ignores the last.
    void AddNearestTarget(int distanceLevel, int targetId) {
        if (_ids.empty() || distanceLevel < _level) {
            _ids.clear();
            _level = distanceLevel;
        }
        if (distanceLevel == _level)
            _ids.push_back(targetId);
    }

    /// Any one of them.
    std::optional<int> TryGetNearestTargetId() const { return RandomExtensions::TryPickRandom(_ids); }

private:
    // Has a meaning only while the list holds ids; after Clear the next call sets it anew.
    int _level = 0;
    std::vector<int> _ids;
};

/// Each searcher takes a random target of the front rank, which is the same for all of them.
class LevelNearestTargetSystem : public IExecuteSystem {
public:
    void Execute() final {
        if (_searchers.IsEmpty())
            return;

        const FindTargetPreset& levels = _staticData.FindTargetPreset();
        _frontRank.Clear();
        for (const GameEntity& target : _targets) {
            const float depth = target.Position().z - levels.StartDistanceLevelPosititionZ;
            // With a start of 10 and a delta of 2, targets at z 11 and 13 fall in levels 0 and 1,
            // so the first is in front. The delta must not be zero.
            _frontRank.AddNearestTarget(math::TruncateToInt(depth / levels.DistanceLevelDelta), target.Id());
        }
        // The draw is made for each searcher separately, and an empty rank removes the searcher's
        // target.
        for (GameEntity& searcher : _searchers)
            SetTarget(searcher, _frontRank.TryGetNearestTargetId());
    }

protected:
    LevelNearestTargetSystem(GameContext& game, IStaticDataService& staticData, const Matcher& searchers,
                             const Matcher& targets)
        : _searchers(game.GetGroup(searchers)),
          _targets(game.GetGroup(targets.AllOf(M::PhysicObject).NoneOf(M::PotentiallyDead, M::Dead))),
          _staticData(staticData) {}

private:
    Group _searchers;
    Group _targets;
    IStaticDataService& _staticData;
    NearestTargetsService _frontRank;
};

class FindLevelNearestEnemyForChampionsSystem final : public LevelNearestTargetSystem {
public:
    INJECT(FindLevelNearestEnemyForChampionsSystem(GameContext& game, IStaticDataService& staticData))
        : LevelNearestTargetSystem(game, staticData, M::AllOf(M::Champion, M::PhysicObject, M::SearchingTarget),
                                   M::AllOf(M::Enemy, M::InChampionAttackArea)) {}
};

class FindDistanceNearestEnemyForEnemySystem final : public DistanceNearestTargetSystem {
public:
    INJECT(FindDistanceNearestEnemyForEnemySystem(GameContext& game))
        : DistanceNearestTargetSystem(
              game, M::AllOf(M::Enemy, M::EnemyAttackRange, M::PhysicObject, M::SearchingTarget), M::EnemyTarget) {}

private:
    std::optional<float> Range(const GameEntity& enemy) const override { return enemy.EnemyAttackRange(); }

    /// An enemy that finds nothing is still searching, so the castle search settles its target next.
    void SetNearestTarget(GameEntity& enemy, std::optional<int> targetId) override {
        if (!targetId)
            return;
        SetTarget(enemy, targetId);
        enemy.SetSearchingTarget(false);
    }
};

// Has no range limit and leaves the searching mark on, so the enemy keeps looking in each step
// until something comes within its attack range.
class FindDistanceNearestCastleForEnemySystem final : public DistanceNearestTargetSystem {
public:
    INJECT(FindDistanceNearestCastleForEnemySystem(GameContext& game))
        : DistanceNearestTargetSystem(game, M::AllOf(M::Enemy, M::PhysicObject, M::SearchingTarget),
                                      M::AllOf(M::Castle, M::EnemyTarget)) {}
};

} // namespace

FindTargetFeature::FindTargetFeature(ISystemFactory& systems) {
    AddSystems<SetSearchingStatusForAllySystem, SetSearchingStatusForEnemySystem,
               FindLevelNearestEnemyForChampionsSystem, FindDistanceNearestEnemyForEnemySystem,
               FindDistanceNearestCastleForEnemySystem>(systems);
}

} // namespace battle
