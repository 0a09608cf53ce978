/*
 * Creates buff entities, either from a named row of the buffs table or from loose values. The
 * first way looks up the row and passes its fields to the second, so every buff is put together in
 * one place. Nothing takes effect here: the entity gets the components by which an
 * `ApplyOnceSystem` for its kind finds it, and that system does the rest.
 */
#include "battle/effects/buffs/BuffsFactory.h"

#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

// Pairs each `BuffType` with the flag of its kind. The search goes by type, so the order is free,
// but a type must appear only once, as the first match wins.
constexpr std::pair<BuffType, GameComponent> TypeFlags[] = {
    {BuffType::CooldownScale, GameMatcher::CooldownScaleBuff},
    {BuffType::ExtraCast, GameMatcher::ExtraCastBuff},
    {BuffType::AttackDamageScale, GameMatcher::AttackDamageScaleBuff},
    {BuffType::CritDamageScale, GameMatcher::CritDamageScaleBuff},
    {BuffType::CritChanceScale, GameMatcher::CritChanceScaleBuff},
    {BuffType::ExplosionDamageScale, GameMatcher::ExplosionDamageScaleBuff},
    {BuffType::ExplosionRadiusScale, GameMatcher::ExplosionRadiusScaleBuff},
    {BuffType::FreezeDurationScale, GameMatcher::FreezeDurationScaleBuff},
    {BuffType::FreezeValueScale, GameMatcher::FreezeValueScaleBuff},
    {BuffType::ZoneRadiusScale, GameMatcher::ZoneRadiusScaleBuff},
    {BuffType::DurationScale, GameMatcher::DurationScaleBuff},
    {BuffType::TurretSpawnScale, GameMatcher::TurretSpawnScaleBuff},
    {BuffType::TurretLifetimeScale, GameMatcher::TurretLifetimeScaleBuff},
    {BuffType::FreezeValueAdditive, GameMatcher::FreezeValueAdditiveBuff},
    {BuffType::SummonValueAdditive, GameMatcher::SummonValueAdditiveBuff},
    {BuffType::AllVulnerabilityScale, GameMatcher::AllVulnerabilityScaleBuff},
    {BuffType::PhysicVulnerabilityScale, GameMatcher::PhysicVulnerabilityScaleBuff},
    {BuffType::FireVulnerabilityScale, GameMatcher::FireVulnerabilityScaleBuff},
    {BuffType::IceVulnerabilityScale, GameMatcher::IceVulnerabilityScaleBuff},
    {BuffType::WaterVulnerabilityScale, GameMatcher::WaterVulnerabilityScaleBuff},
    {BuffType::NatureVulnerabilityScale, GameMatcher::NatureVulnerabilityScaleBuff},
    {BuffType::LightVulnerabilityScale, GameMatcher::LightVulnerabilityScaleBuff},
    {BuffType::LightningVulnerabilityScale, GameMatcher::LightningVulnerabilityScaleBuff},
    {BuffType::DarknessVulnerabilityScale, GameMatcher::DarknessVulnerabilityScaleBuff},
    {BuffType::ArmamentScale, GameMatcher::ArmamentScaleBuff},
    {BuffType::ShockwaveScale, GameMatcher::ShockwaveScaleBuff},
    {BuffType::DividedDamageRicochetBuff, GameMatcher::DividedDamageRicochetBuff},
    {BuffType::ExtraEffect, GameMatcher::ExtraEffectBuff},
};

// Searches from the top, which is cheap for a table this short and runs once for each buff
// created. The end relies on `Fail` not returning, since there is no flag to give back.
GameComponent TypeFlagOf(BuffType type) {
    for (const auto& [known, flag] : TypeFlags) {
        if (known == type)
            return flag;
    }
    Fail("Buff with type id {0} not implemented!", type);
}

} // namespace

// `namedBy` goes along to the lookup to tell which row asked for this buff. `IsPercent` is left
// behind, as it only concerns the wording on a card.
GameEntity& BuffsFactory::CreateBuff(const std::string& buffId, const data::NameSource& namedBy, int producerId,
                                     int targetId) {
    const BuffData& row = _buffs.Named(buffId, namedBy);
    return CreateBuff(row.BuffType, row.Value, row.StringValue, producerId, targetId);
}

GameEntity& BuffsFactory::CreateBuff(BuffType type, float value, const std::string& stringValue, int producerId,
                                     int targetId) {
    // Resolved before the entity is made, so that an unknown type fails without leaving a
    // half-built buff in the game.
    const GameComponent flag = TypeFlagOf(type);
    // The value is added even when it is 0, because `StatChangeData::Of` reads it from the buff
    // without checking.
    GameEntity& buff = CreateGameEntity::Empty().SetBuff().AddEffectFloatValue(value);
    // A buff without text has no such component at all, so code that reads it has to ask for it
    // first.
    if (!stringValue.empty())
        buff.AddEffectStringValue(stringValue);
    // Producer, target and flag are all part of the filter in `ApplyOnceSystem`. A buff that
    // lacked one of them would exist but never be applied.
    return buff.AddProducerId(producerId).AddTargetId(targetId).SetFlag(flag);
}

} // namespace battle
