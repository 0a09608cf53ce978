/*
 * Carries enemies through death and revival as two chains of systems that pass state along as
 * flags on the entity. The death chain stops the enemy, and for one that won't come back it
 * records the rewards, casts the death ability and plays the effects. Each matcher in it requires
 * ProcessingDeath, which the last system clears, so a death is handled once. The revive chain does
 * the same with ProcessingRevive. The order in which the systems are added is therefore part of
 * the behaviour.
 */
#include "battle/units/enemies/EnemyDeathFeature.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/NamedAbilities.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/views/ColorChanger.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/model/PhysicObject.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "battle/units/UnitSystem.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "data/prefabs/VfxFactory.h"
#include "framework/systems/SystemFactory.h"
#include "services/audio/AudioPlayer.h"

// What can fail on faulty data is guarded: a chain that broke off would pay for the same death again in every step.

namespace battle {
namespace {

using M = GameMatcher;

/// An enemy that dies in the air waits until it has landed.
Matcher Dying() {
    return M::AllOf(M::Enemy, M::Grounded, M::Dead, M::ProcessingDeath);
}

// Rewards, the death ability and the sound use this narrower match, so an enemy that will get up
// again pays nothing until its final fall.
Matcher DyingForGood() {
    return Dying().AllOf(M::WontRessurect);
}

Matcher Reviving() {
    return M::AllOf(M::Enemy, M::Grounded, M::Revive, M::ProcessingRevive);
}

// Narrows a match to enemies whose view is bound, because the systems that use it read the view
// object, its position or its animator. An enemy without a view still dies and pays, but with no
// effect or sound.
Matcher Shown(const Matcher& enemies) {
    return enemies.AllOf(M::View, M::ViewObject, M::ViewWorldPosition, M::AbilityTakenAnimator);
}

class EnemyDeathSystem final : public UnitSystem {
public:
    INJECT(EnemyDeathSystem(GameContext& game)) : UnitSystem(game, Dying()) {}

private:
    void Process(GameEntity& enemy) override {
        // This applies to an enemy that will revive as well: it stays put until EnemyReviveSystem
        // makes movement available again.
        enemy.SetMovementAvailable(false).SetTargetReached(false).SetAttacking(false);
        // Destructed is only a mark at this point. The entity lives on to the end of the step, so
        // the systems after this one can still read its gold, points, ability and position.
        if (enemy.IsWontRessurect())
            RemoveTargetCollectionComponents(enemy.SetDestructed());
    }
};

class GiveMoneyOnEnemyDeathSystem final : public UnitSystem {
public:
    INJECT(GiveMoneyOnEnemyDeathSystem(GameContext& game, BattleLifetimeAnalyzer& record))
        : UnitSystem(game, DyingForGood().AllOf(M::EnemyDeathGold)), _record(record) {}

private:
    void Process(GameEntity& enemy) override {
        _record.AddRewardForMonsterKill({enemy.EnemyDeathGold(), data::ResourceReward{data::ResourceType::Gold}});
        // An enemy without stats, or with a config id of 0 or less, still pays its gold but is not
        // counted among the defeated.
        if (enemy.HasEnemyStats() && enemy.EnemyStats().ConfigId > 0)
            _record.AddDefeatedEnemy(enemy.EnemyStats().ConfigId, 1);
    }

    BattleLifetimeAnalyzer& _record;
};

class GiveBattlePointsOnEnemyDeathSystem final : public UnitSystem {
public:
    INJECT(GiveBattlePointsOnEnemyDeathSystem(GameContext& game))
        : UnitSystem(game, DyingForGood().AllOf(M::BattlePointsByDeath)),
          _progress(game.GetGroup(M::BattlePointsProgressData)) {}

private:
    void Process(GameEntity& enemy) override {
        // The points go to each entity that holds progress data. If there is none, they are
        // dropped without an error.
        for (GameEntity& progress : _progress)
            progress.BattlePointsProgressData().CurrentPoints += enemy.BattlePointsByDeath();
    }

    Group _progress;
};

class CastAbilityOnEnemyDeathSystem final : public UnitSystem {
public:
    INJECT(CastAbilityOnEnemyDeathSystem(GameContext& game, IAbilityFactory& abilities, IStatsFactory& stats,
                                         EffectsConfig& effects))
        : UnitSystem(game, DyingForGood().AllOf(M::DeathAbilityName, M::PhysicObject)),
          _abilities(stats, abilities),
          _effects(effects) {}

private:
    void Process(GameEntity& enemy) override {
        if (const GameEntity* unit = EffectEntityExtensions::DeathAbilityProducer(enemy))
            Log::Guard([&] {
                _abilities.CreateForEffect(_effects, EffectTypeId::DeathAbility, enemy.DeathAbilityName(),
                                           unit == &enemy ? StandIn(enemy) : *unit, enemy.Position());
            });
    }

    /// A monster that marked itself goes at the end of this step, and what it casts would go with it. So the cast is
    /// made by a stand-in where it died, as a battle skill's is by its producer, which goes in the same way once
    /// nothing that it made is left.
    static const GameEntity& StandIn(const GameEntity& enemy) {
        return CreateGameEntity::Empty()
            .SetBattleSkill()
            .AddActorName(enemy.ActorName())
            .AddUnitLevel(enemy.UnitLevel())
            .AddUnitRarity(enemy.UnitRarity())
            .AddUnitStatsType(enemy.UnitStatsType())
            .AddPhysicObject(VirtualPhysicObject::At(enemy.Position()));
    }

    NamedAbilities _abilities;
    EffectsConfig& _effects;
};

class EnemyVisualsDeathSystem final : public UnitSystem {
public:
    INJECT(EnemyVisualsDeathSystem(GameContext& game, data::VfxFactory& vfx))
        : UnitSystem(game, Shown(Dying())), _vfx(vfx) {}

private:
    void Process(GameEntity& enemy) override {
        Log::Guard([&] {
            // A final death hides the ghost and leaves an effect where the view stood. An enemy
            // that will return plays its fall instead, provided it has a character animator.
            if (enemy.IsWontRessurect()) {
                enemy.ViewObject().SetGhostActive(false);
                _vfx.SpawnVfxAt(VfxPathes::MonstherDeath, enemy.ViewWorldPosition());
            } else if (enemy.HasCharacterAnimator()) {
                enemy.CharacterAnimator().PlayRevive();
            }
        });
    }

    data::VfxFactory& _vfx;
};

class EnemySoundDeathSystem final : public UnitSystem {
public:
    INJECT(EnemySoundDeathSystem(GameContext& game)) : UnitSystem(game, Shown(DyingForGood())) {}

private:
    void Process(GameEntity& enemy) override {
        services::AudioPlayer::Play("EnemyDeath", 0, enemy.ViewWorldPosition());
    }
};

// Has to stay last in the chain: once the flag is cleared the enemy no longer matches Dying, so a
// system added after this one would miss it. Dead is left set, and a reviving enemy loses it only
// in FinalizeEnemyReviveProcessingSystem.
class FinalizeEnemyDeathProcessingSystem final : public UnitSystem {
public:
    INJECT(FinalizeEnemyDeathProcessingSystem(GameContext& game)) : UnitSystem(game, Dying()) {}

private:
    void Process(GameEntity& enemy) override { enemy.SetProcessingDeath(false); }
};

class EnemyReviveSystem final : public UnitSystem {
public:
    INJECT(EnemyReviveSystem(GameContext& game)) : UnitSystem(game, Reviving().AllOf(M::BaseStats)) {}

private:
    void Process(GameEntity& enemy) override {
        // Health returns to the base maximum, so an enemy created with 50 health gets up with 50,
        // whatever its stats modifiers hold.
        enemy.ReplaceCurrentHp(enemy.BaseStats()[Stats::MaxHp]).SetAttacking(false).SetMovementAvailable();
    }
};

class EnemyVisualsReviveSystem final : public UnitSystem {
public:
    INJECT(EnemyVisualsReviveSystem(GameContext& game)) : UnitSystem(game, Shown(Reviving()).AllOf(M::ColorChanger)) {}

private:
    void Process(GameEntity& enemy) override { enemy.ColorChanger().Clear(); }
};

class FinalizeEnemyReviveProcessingSystem final : public UnitSystem {
public:
    INJECT(FinalizeEnemyReviveProcessingSystem(GameContext& game)) : UnitSystem(game, Reviving()) {}

private:
    void Process(GameEntity& enemy) override {
        // The dead flags go last, after health has been restored, so that the enemy never counts
        // as alive with the health it died with.
        enemy.SetProcessingRevive(false).SetDead(false).SetPotentiallyDead(false);
        Log::Info("Enemy revived!");
    }
};

} // namespace

EnemyDeathFeature::EnemyDeathFeature(ISystemFactory& systems) {
    AddSystems<EnemyDeathSystem, GiveMoneyOnEnemyDeathSystem, GiveBattlePointsOnEnemyDeathSystem,
               CastAbilityOnEnemyDeathSystem, EnemyVisualsDeathSystem, EnemySoundDeathSystem,
               FinalizeEnemyDeathProcessingSystem>(systems);
}

EnemyReviveFeature::EnemyReviveFeature(ISystemFactory& systems) {
    AddSystems<EnemyReviveSystem, EnemyVisualsReviveSystem, FinalizeEnemyReviveProcessingSystem>(systems);
}

} // namespace battle
