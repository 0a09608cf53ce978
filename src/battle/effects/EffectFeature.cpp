/*
 * Carries out the effect entities that EffectFactory builds. A processing system watches a group
 * of effects with the components it needs, finds the units involved through their ids, and writes
 * the outcome to the target or casts a further ability. The systems work together through the
 * entities alone, so their order in the EffectFeature constructor matters: stale and finished
 * effects go first, then health and jumps, then further casts and spawns.
 */
#include "battle/effects/EffectFeature.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/EffectSystem.h"
#include "battle/effects/JumpData.h"
#include "battle/effects/NamedAbilities.h"
#include "battle/effects/ShockwavePreset.h"
#include "battle/effects/buffs/BuffsFeature.h"
#include "battle/effects/spawning/ProcessSummonEffectSystem.h"
#include "battle/effects/spawning/ProcessTrapEffectSystem.h"
#include "battle/effects/spawning/ProcessTurretEffectSystem.h"
#include "battle/effects/spawning/ProcessZoneEffectSystem.h"
#include "battle/effects/statuses/StatusFeature.h"
#include "battle/frame/lifetime/LifetimeFeature.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "framework/systems/SystemFactory.h"

#include <algorithm>

namespace battle {
namespace {

using namespace EffectEntityExtensions;
using M = GameMatcher;

/// Null unless the effect's target is still there, and alive.
GameEntity* LivingTarget(const GameEntity& effect) {
    // Units marked dead count as gone here, so a late heal cannot revive them.
    GameEntity* target = Target(effect);
    return target && !target->IsDead() ? target : nullptr;
}

// Covers damage effects alone, real and booked. A unit that is dead but still present passes this
// test and is skipped by ProcessDamageEffectSystem instead.
class RemoveEffectsWithoutTargetSystem final : public IExecuteSystem {
public:
    INJECT(RemoveEffectsWithoutTargetSystem(GameContext& game))
        : _effects(game.GetGroup(M::AllOf(M::DamageEffect, M::TargetId))) {}

    void Execute() override {
        for (GameEntity& effect : _effects) {
            if (!Target(effect))
                effect.Destroy();
        }
    }

private:
    Group _effects;
};

// Runs before the processors, so an effect finished in one pass stays readable until the next pass
// begins, and is then destroyed before it could be counted twice.
class RemoveProcessedEffects final : public IExecuteSystem {
public:
    INJECT(RemoveProcessedEffects(GameContext& game)) : _effects(game.GetGroup(M::AllOf(M::Effect, M::Processed))) {}

    void Execute() override {
        for (GameEntity& effect : _effects)
            effect.Destroy();
    }

private:
    Group _effects;
};

/// Real damage lowers a unit's health, and booked damage what will be left of it. Neither stops at 0.
class ProcessDamageEffectSystem final : public IExecuteSystem {
public:
    INJECT(ProcessDamageEffectSystem(GameContext& game))
        : _effects(game.GetGroup(M::AllOf(M::DamageEffect, M::EffectIntValue, M::TargetId))) {}

    void Execute() override {
        for (GameEntity& effect : _effects) {
            // Marked before the target is tested, so that an effect on a dead unit is cleaned up
            // too instead of being retried each step.
            effect.SetProcessed();
            GameEntity* target = LivingTarget(effect);
            if (!target)
                continue;

            const auto damage = static_cast<float>(effect.EffectIntValue());
            // A booking leaves real health alone, and a real hit leaves booked health alone. With
            // 50 of each, a booking of 20 takes PotentialHp to 30 while CurrentHp stays at 50
            // until the real hit is processed.
            if (!effect.IsPotentialEffect() && target->HasCurrentHp())
                target->ReplaceCurrentHp(target->CurrentHp() - damage);
            else if (effect.IsPotentialEffect() && target->HasPotentialHp())
                target->ReplacePotentialHp(target->PotentialHp() - damage);
        }
    }

private:
    Group _effects;
};

class ProcessKillEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessKillEffectSystem(GameContext& game)) : EffectSystem(game, M::AllOf(M::KillEffect, M::TargetId)) {}

private:
    void Process(const GameEntity& effect) override {
        // Sets health directly, so damage scaling plays no part. The unit is not marked dead here.
        if (GameEntity* target = LivingTarget(effect); target && target->HasCurrentHp())
            target->ReplaceCurrentHp(0);
    }
};

/// Heals by a percentage of the target's full health.
class ProcessHealEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessHealEffectSystem(GameContext& game))
        : EffectSystem(game, M::AllOf(M::HealEffect, M::EffectIntValue, M::TargetId)) {}

private:
    void Process(const GameEntity& effect) override {
        GameEntity* target = LivingTarget(effect);
        if (!target || !target->HasCurrentHp() || !target->HasMaxHp())
            return;
        // Multiplying as float before the division keeps fractions: 15 percent of 150 is 22.5.
        // From 140 health that would reach 162.5, and min holds it at 150.
        const float healed = target->MaxHp() * static_cast<float>(effect.EffectIntValue()) / 100;
        target->ReplaceCurrentHp(std::min(target->CurrentHp() + healed, target->MaxHp()));
    }
};

/// Throws the target into a jump, which the movement systems then play.
class ProcessShockWaveEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessShockWaveEffectSystem(GameContext& game, IStaticDataService& staticData))
        : EffectSystem(game,
                       M::AllOf(M::ShockWaveEffect, M::EffectIntValue, M::TargetPosition, M::ArmamentId, M::TargetId)),
          _staticData(staticData) {}

private:
    void Process(const GameEntity& effect) override {
        GameEntity* target = LivingTarget(effect);
        if (!target || !target->HasPhysicObject())
            return;

        const ShockwavePreset& preset = _staticData.ShockwavePreset();
        const ShockwaveData& wave = preset.WaveData.at(effect.EffectIntValue());
        // Points from the wave's origin to the target and is not normalised here. With the target
        // at x 5 and the origin at x 2 its x is 3, or -3 for an inverted wave, which pulls inward;
        // a CustomDirection overrides both.
        const Vector3 away = target->Position() - effect.TargetPosition();
        const float strength = Strength(effect);

        // A unit that is already in the air must still come down where it took off, and at its own size.
        Vector3 start = target->Position();
        float scale = target->HasScale() ? target->Scale().x : 1;
        if (target->HasJumpData()) {
            // Only the height is taken from the running jump; x and z stay current. A unit that
            // took off at height 0 and is hit at height 2 starts the new jump from 0, or each
            // further wave would leave it higher.
            start.y = target->JumpData().StartPosition.y;
            scale = target->JumpData().Scale;
        }

        // Strength stretches height and length but not duration: with a ShockwaveScale of 1.5, a
        // Height of 2 becomes 3 in the same time. The old jump data is replaced here, so its
        // values must be read first.
        target->SetGrounded(false).ReplaceJumpData(
            JumpData{.YAnimation = preset.YAnimation,
                     .ScaleAnimation = preset.ScaleAnimation,
                     .StartPosition = start,
                     .StartScale = Vector3(scale),
                     .Direction = wave.CustomDirection.value_or(wave.InvertedDirection ? -away : away),
                     .XBorders = preset.XBorders,
                     .Height = wave.Height * strength,
                     .Scale = scale * wave.Scale,
                     .Duration = wave.Duration,
                     .Length = wave.MinLength * strength,
                     .DurationLeft = wave.Duration});
    }

    /// The unit is found through the effect, because most armaments are gone by the step after their hit.
    static float Strength(const GameEntity& effect) {
        const GameEntity* unit = AbilityProducer(effect);
        return unit && unit->HasShockwaveScale() ? unit->ShockwaveScale() : 1;
    }

    IStaticDataService& _staticData;
};

/// There is no mana in battle, so these effects do nothing.
class ProcessManaRegenEffectSystem final : public IExecuteSystem {
public:
    void Execute() override {}
};

/// Marks the target to cast an ability when it dies. A later mark replaces an earlier one.
class ProcessDeathAbilityEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessDeathAbilityEffectSystem(GameContext& game))
        : EffectSystem(game, M::AllOf(M::DeathAbilityEffect, M::EffectStringValue, M::TargetId)) {}

private:
    void Process(const GameEntity& effect) override {
        // Target is used rather than LivingTarget, so a unit already marked dead can still receive
        // the ability. Name and producer id are replaced together, so both come from the same
        // effect.
        GameEntity* target = Target(effect);
        const GameEntity* unit = AbilityProducer(effect);
        if (target && unit)
            target->ReplaceDeathAbilityName(effect.EffectStringValue()).ReplaceDeathAbilityProducerId(unit->Id());
    }
};

/// Casts a further ability for the attacker, at the point of the hit.
class ProcessCastAbilityEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessCastAbilityEffectSystem(GameContext& game, IStatsFactory& stats, IAbilityFactory& abilities,
                                          EffectsConfig& effects))
        : EffectSystem(game, M::AllOf(M::CastAbilityEffect, M::EffectStringValue)),
          _abilities(stats, abilities),
          _effects(effects) {}

private:
    void Process(const GameEntity& effect) override {
        const GameEntity* unit = AbilityProducer(effect);
        // The producer is only tested for presence, and nothing is cast once it is gone. A missing
        // target position falls back to where the unit stands now.
        if (unit && Producer(effect))
            _abilities.CreateForEffect(_effects, EffectTypeId::CastAbility, effect.EffectStringValue(), *unit,
                                       effect.HasTargetPosition() ? effect.TargetPosition() : PositionOf(*unit));
    }

    NamedAbilities _abilities;
    EffectsConfig& _effects;
};

/// Launches a further ability from the point of the hit, sparing the unit that was struck.
class ProcessFragmentEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessFragmentEffectSystem(GameContext& game, IStatsFactory& stats, IAbilityFactory& abilities,
                                       EffectsConfig& effects))
        : EffectSystem(game, M::AllOf(M::FragmentsEffect, M::TargetPosition, M::EffectStringValue, M::TargetId)),
          _abilities(stats, abilities),
          _effects(effects) {}

private:
    void Process(const GameEntity& effect) override {
        const GameEntity* unit = AbilityProducer(effect);
        if (!unit || !Producer(effect))
            return;

        const Vector3 point = effect.TargetPosition();
        GameEntity* fragments = _abilities.CreateForEffect(_effects, EffectTypeId::Fragments,
                                                           effect.EffectStringValue(), *unit, point, point);
        if (!fragments)
            return;
        // The buffer must exist before it can be pushed to. It holds the struck unit's id from the
        // start, so that unit counts as already processed for the fragments.
        if (!fragments->HasProcessedTargetBuffer())
            fragments->AddProcessedTargetBuffer({});
        fragments->ProcessedTargetBuffer().push_back(effect.TargetId());
    }

    NamedAbilities _abilities;
    EffectsConfig& _effects;
};

} // namespace

EffectFeature::EffectFeature(ISystemFactory& systems) {
    AddSystems<RemoveEffectsWithoutTargetSystem, RemoveProcessedEffects>(systems);
    // Heals follow damage and kills, so for a unit not yet marked dead they add to health that may
    // be at or below 0: 20 less 35 is -15, and a heal of 25 brings it to 10.
    AddSystems<ProcessDamageEffectSystem, ProcessKillEffectSystem, ProcessHealEffectSystem,
               ProcessShockWaveEffectSystem, ProcessManaRegenEffectSystem>(systems);
    AddSystems<ProcessDeathAbilityEffectSystem, ProcessCastAbilityEffectSystem, ProcessFragmentEffectSystem>(systems);
    AddSystems<ProcessZoneEffectSystem, ProcessTrapEffectSystem, ProcessTurretEffectSystem, ProcessSummonEffectSystem>(
        systems);
}

ProcessingEffectsAndStatusesFeature::ProcessingEffectsAndStatusesFeature(ISystemFactory& systems) {
    // LifetimeFeature comes last so that it judges the health left by the whole step.
    AddSystems<EffectFeature, StatusFeature, BuffsFeature, LifetimeFeature>(systems);
}

} // namespace battle
