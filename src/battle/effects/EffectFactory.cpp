/*
 * Turns an effect setup and the armament that carries it into a new effect entity. CreateEffect
 * picks a builder by effect type; the builder reads and converts its values, then calls CreateBase
 * for the shared parts and adds the components that the processing systems filter on. Nothing is
 * carried out here: health, jumps and casts change only when those systems run, so a component
 * left out here can keep an effect from being processed.
 */
#include "battle/effects/EffectFactory.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/model/GameContext.h"
#include "data/config/ParseUtils.h"
#include "framework/collections/RandomExtensions.h"

// Every builder reads what it needs before it makes the entity, so that a faulty row leaves no half-built effect.

namespace battle {
namespace {

using namespace EffectEntityExtensions;

// The returned reference points into the setup, so it must not outlive it. An empty cell goes to
// Fail with the effect type and the column name.
template <class T>
const T& Needed(const std::optional<T>& cell, const EffectSetup& setup, std::string_view column) {
    if (!cell)
        Fail("An effect of type {0} needs its {1}", setup.EffectTypeId, column);
    return *cell;
}

// The effect carries the attacker's id itself, so it can still find the unit after the armament is
// gone. An armament without an ability producer leaves the component off, and AbilityProducer then
// gives null for the effect.
GameEntity& CreateBase(GameComponent kind, const EffectSetup& setup, const GameEntity& armament) {
    GameEntity& effect = CreateGameEntity::Empty().SetEffect();
    if (armament.HasAbilityProducerId())
        effect.AddAbilityProducerId(armament.AbilityProducerId());
    if (setup.EffectFx)
        effect.AddEffectFx(*setup.EffectFx);
    return effect.SetFlag(kind);
}

GameEntity& CreateShockWave(const EffectSetup& setup, const GameEntity& armament, int targetId) {
    const int wave = math::TruncateToInt(Needed(setup.ValueData, setup, "IntValue").GetValue());
    // The target is later thrown along its position minus this origin. One step of Forward keeps
    // that difference from being zero when the armament stands exactly on its target.
    const Vector3 origin =
        armament.HasTargetPosition() ? armament.TargetPosition() : PositionOf(armament) + math::Forward;
    return CreateBase(GameMatcher::ShockWaveEffect, setup, armament)
        .AddEffectIntValue(wave)
        .AddArmamentId(armament.Id())
        .AddTargetPosition(origin)
        .AddTargetId(targetId);
}

/// An effect that casts a further ability where the armament is.
GameEntity& CreateChainedCast(GameComponent kind, const EffectSetup& setup, const GameEntity& armament) {
    // The armament must carry a producer id, since it is read here without a test. The processing
    // systems cast only while that producer still exists.
    const int abilityId = armament.ProducerId();
    return CreateBase(kind, setup, armament)
        .AddEffectStringValue(setup.StringValue)
        .AddTargetPosition(PositionOf(armament))
        .AddProducerId(abilityId);
}

GameEntity& CreateZone(const EffectSetup& setup, const GameEntity& armament, int targetId) {
    // StringValue holds a list of zone ids and one is drawn for each effect, so two hits of the
    // same setup may open different zones.
    const int zoneId = RandomExtensions::PickRandom(data::ParseUtils::StringToIntArray(setup.StringValue));
    GameEntity& effect = CreateBase(GameMatcher::ZoneEffect, setup, armament)
                             .AddEffectIntValue(zoneId)
                             .AddTargetPosition(PositionOf(armament))
                             .AddTargetId(targetId);
    // Summon data is optional for a zone, unlike for summons and traps, which fail without it.
    return setup.SummonSetup ? effect.AddSummonSetup(*setup.SummonSetup) : effect;
}

GameEntity& CreateSummon(const EffectSetup& setup, const GameEntity& armament) {
    const SummonSetup& summon = Needed(setup.SummonSetup, setup, "SummonData");
    return CreateBase(GameMatcher::SummonEffect, setup, armament).AddSummonSetup(summon).AddArmamentId(armament.Id());
}

GameEntity& CreateTrap(const EffectSetup& setup, const GameEntity& armament, int targetId) {
    const int trapId = data::ParseUtils::StringToInt(setup.StringValue);
    const SummonSetup& summon = Needed(setup.SummonSetup, setup, "SummonData");
    return CreateBase(GameMatcher::TrapEffect, setup, armament)
        .AddEffectIntValue(trapId)
        .AddSummonSetup(summon)
        .AddArmamentId(armament.Id())
        .AddTargetId(targetId);
}

GameEntity& CreateTurret(const EffectSetup& setup, const GameEntity& armament, int targetId) {
    const TurretSetup& turret = Needed(setup.TurretSetup, setup, "TurretData");
    return CreateBase(GameMatcher::TurretEffect, setup, armament).AddTurretSetup(turret).AddTargetId(targetId);
}

} // namespace

GameEntity* EffectFactory::CreateEffect(const EffectSetup& setup, const GameEntity& armament,
                                        std::optional<int> targetId) {
    // ManaRegen, CastAbility and Summon are built without a target, and a passed id is dropped.
    // The other kinds listed give null without one, before anything is created.
    switch (setup.EffectTypeId) {
    case EffectTypeId::ManaRegen: return &CreateBase(GameMatcher::ManaRegenEffect, setup, armament);
    case EffectTypeId::CastAbility: return &CreateChainedCast(GameMatcher::CastAbilityEffect, setup, armament);
    case EffectTypeId::Summon: return &CreateSummon(setup, armament);
    case EffectTypeId::Damage: return targetId ? &CreateDamage(setup, armament, *targetId) : nullptr;
    case EffectTypeId::Heal: return targetId ? &CreateHeal(setup, armament, *targetId) : nullptr;
    case EffectTypeId::ShockWave: return targetId ? &CreateShockWave(setup, armament, *targetId) : nullptr;
    case EffectTypeId::Zone: return targetId ? &CreateZone(setup, armament, *targetId) : nullptr;
    case EffectTypeId::Trap: return targetId ? &CreateTrap(setup, armament, *targetId) : nullptr;
    case EffectTypeId::Turret: return targetId ? &CreateTurret(setup, armament, *targetId) : nullptr;
    case EffectTypeId::Fragments:
        if (!targetId)
            return nullptr;
        return &CreateChainedCast(GameMatcher::FragmentsEffect, setup, armament).AddTargetId(*targetId);
    case EffectTypeId::DeathAbility:
        if (!targetId)
            return nullptr;
        return &CreateBase(GameMatcher::DeathAbilityEffect, setup, armament)
                    .AddEffectStringValue(setup.StringValue)
                    .AddTargetId(*targetId);
    case EffectTypeId::Kill:
        if (!targetId)
            return nullptr;
        return &CreateBase(GameMatcher::KillEffect, setup, armament)
                    .AddArmamentId(armament.Id())
                    .AddTargetId(*targetId);
    default: Fail("Effect type {0} not implemented!", setup.EffectTypeId);
    }
}

GameEntity& EffectFactory::CreateDamage(const EffectSetup& setup, const GameEntity& armament, int targetId) const {
    // Damage is fixed now, from the stats at the moment of creation. The truncated whole number is
    // what health loses, so 12.7 costs 12, while DamageViewData keeps the hit as computed.
    const DamageViewData hit =
        _scales.GetDamage(setup, _game.GetEntityWithId(targetId), armament, StatScaleProducers(armament));
    return CreateBase(GameMatcher::DamageEffect, setup, armament)
        .AddEffectIntValue(math::TruncateToInt(hit.Damage))
        .AddDamageViewData(hit)
        .AddArmamentId(armament.Id())
        .AddTargetId(targetId);
}

GameEntity& EffectFactory::CreateHeal(const EffectSetup& setup, const GameEntity& armament, int targetId) const {
    // The result is a percentage of the target's full health, not an amount: 15.8 is stored as 15,
    // which later gives 30 to a unit with a maximum of 200.
    const float percent = _scales.GetUpgradedByAdditiveAndScaleStats(Needed(setup.ValueData, setup, "IntValue"),
                                                                     StatScaleProducers(armament));
    return CreateBase(GameMatcher::HealEffect, setup, armament)
        .AddEffectIntValue(math::TruncateToInt(percent))
        .AddArmamentId(armament.Id())
        .AddTargetId(targetId);
}

} // namespace battle
