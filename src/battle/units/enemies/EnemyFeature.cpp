/*
 * Runs the systems of enemies in a fixed order: spawning, target cleanup, attackability, reach of
 * the ranged, appearance, chase, death and revival. The systems defined here pass results on
 * through components of the entities, not by calling each other. Targets that are gone or dead are
 * dropped before the chase looks at them.
 */
#include "battle/units/enemies/EnemyFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/views/Animators.h"
#include "battle/units/UnitPresets.h"
#include "battle/units/enemies/EnemyDeathFeature.h"
#include "battle/units/enemies/EnemySpawnFeature.h"
#include "framework/systems/SystemFactory.h"

#include <algorithm>

namespace battle {
namespace {

using EffectEntityExtensions::Target;
using M = GameMatcher;

class RemoveEnemyDeadTargetSystem final : public IExecuteSystem {
public:
    INJECT(RemoveEnemyDeadTargetSystem(GameContext& game)) : _enemies(game.GetGroup(M::AllOf(M::Enemy, M::TargetId))) {}

    void Execute() override {
        for (GameEntity& enemy : _enemies) {
            // The id can outlive the entity it points to, so a target that is no longer found
            // counts as lost, just like a dead one.
            if (const GameEntity* target = Target(enemy); !target || target->IsDead())
                enemy.RemoveTargetId();
        }
    }

private:
    Group _enemies;
};

class SetEnemyAttackableSystem final : public IExecuteSystem {
public:
    INJECT(SetEnemyAttackableSystem(GameContext& game)) : _enemies(game.GetGroup(M::Enemy)) {}

    void Execute() override {
        // Written in both directions each time, so an enemy becomes attackable again as soon as
        // its invisibility ends.
        for (GameEntity& enemy : _enemies)
            enemy.SetAttackable(!enemy.IsInvisibleToEnemies());
    }

private:
    Group _enemies;
};

/// Forms the ranged enemies into lines, by giving those behind a longer reach so that they stop sooner.
class UpdateRangedEnemyHitRadiusSystem final : public IExecuteSystem {
public:
    INJECT(UpdateRangedEnemyHitRadiusSystem(GameContext& game, IStaticDataService& staticData))
        : _rangers(game.GetGroup(M::AllOf(M::Enemy, M::Ranged, M::PhysicObject, M::BaseHitRadius, M::HitRadius))),
          _staticData(staticData) {}

    void Execute() override {
        // The list is a member only to reuse its memory. Its pointers are valid for the current
        // call and are rebuilt from the group each time.
        _ranks.clear();
        for (GameEntity& ranger : _rangers)
            _ranks.push_back({ranger.Position().z, ranger.Id(), &ranger});
        // The smallest z takes the first places. The id breaks ties, so two rangers at equal depth
        // do not swap lines from one step to the next.
        std::ranges::sort(_ranks, {}, [](const Rank& rank) { return std::pair(rank.Depth, rank.Id); });

        const RangedEnemiesPreset& preset = _staticData.RangedEnemiesPreset();
        // Raised to at least 1 because it is a divisor below.
        const auto lineLength = static_cast<size_t>(std::max(preset.RangersInLine, 1));
        for (size_t place = 0; place < _ranks.size(); ++place) {
            GameEntity& ranger = *_ranks[place].Ranger;
            const size_t line = place / lineLength;
            // Starts from the base radius and not from the current one; otherwise the offset would
            // add up with each step.
            ranger.ReplaceHitRadius(ranger.BaseHitRadius() + preset.LineOffset * static_cast<float>(line));
        }
    }

private:
    struct Rank {
        float Depth = 0;
        int Id = 0;
        GameEntity* Ranger = nullptr;
    };

    Group _rangers;
    IStaticDataService& _staticData;
    std::vector<Rank> _ranks;
};

class EnemyVisualAppearSystem final : public ReactiveSystem {
public:
    INJECT(EnemyVisualAppearSystem(GameContext& game))
        : ReactiveSystem(game, M::AllOf(M::Enemy, M::AbilityTakenAnimator, M::View).Added()) {}

private:
    // An enemy may lose a component between the change that collected it and this call, so both
    // are checked again before the animator is used.
    bool Filter(const GameEntity& enemy) const override { return enemy.HasView() && enemy.HasAbilityTakenAnimator(); }

    void Execute(const std::vector<GameEntity*>& enemies) override {
        for (const GameEntity* enemy : enemies)
            enemy->AbilityTakenAnimator().PlayAppear();
    }
};

/// The wall is as wide as the field, so an enemy walks straight down to it instead of heading for its middle.
class EnemyChaseCastleSystem final : public IExecuteSystem {
public:
    INJECT(EnemyChaseCastleSystem(GameContext& game)) : _enemies(game.GetGroup(M::AllOf(M::Enemy, M::TargetId))) {}

    void Execute() override {
        for (GameEntity& enemy : _enemies) {
            const GameEntity* target = Target(enemy);
            // Set to false for any other target, so an enemy that turns from the castle to a
            // summon goes back to ordinary steering. An enemy without a target id is not in the
            // group and keeps its last value.
            enemy.SetPerpendicularTargetMoving(target && target->IsCastle());
        }
    }

private:
    Group _enemies;
};

/// Ordinary steering already follows a summon, which leaves nothing to do here.
class EnemyChaseSummonSystem final : public IExecuteSystem {
public:
    void Execute() override {}
};

class EnemyChaseFeature final : public Feature {
public:
    INJECT(EnemyChaseFeature(ISystemFactory& systems)) {
        AddSystems<EnemyChaseCastleSystem, EnemyChaseSummonSystem>(systems);
    }
};

} // namespace

EnemyFeature::EnemyFeature(ISystemFactory& systems) {
    AddSystems<EnemySpawnFeature, RemoveEnemyDeadTargetSystem, SetEnemyAttackableSystem,
               UpdateRangedEnemyHitRadiusSystem, EnemyVisualAppearSystem, EnemyChaseFeature, EnemyDeathFeature,
               EnemyReviveFeature>(systems);
}

} // namespace battle
