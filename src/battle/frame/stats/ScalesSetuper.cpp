/*
 * Turns a champion entity into a stat owner: neutral base stats first, rune bonuses on top of
 * them, then the per-stat components built from the result. The modifiers start at 0, so the
 * components added here hold plain base values until a stat change is folded in.
 */
#include "battle/frame/stats/ScalesSetuper.h"

#include "battle/effects/EffectGroupService.h"
#include "battle/frame/stats/StatComponents.h"
#include "battle/model/GameEntity.h"

namespace battle {

StatValues ChampionBaseStats(EffectGroup damageGroup, const std::vector<meta::RuneStoneBuffBattleData>& runes) {
    using enum Stats;
    StatValues stats;
    // Multipliers start at 1, while a stat not listed, such as CritDamageScale, starts at 0.
    // ArmamentScale shares its slot with WaterVulnerabilityScale and ShockwaveScale, so those
    // start at 1 as well.
    for (const Stats factor :
         {CooldownScale, AttackDamageScale, CritChanceScale, ExplosionDamageScale, ExplosionRadiusScale,
          FreezeDurationScale, FreezeValueScale, ZoneRadiusScale, DurationScale, TurretSpawnScale, TurretLifetimeScale,
          ArmamentScale, PhysicVulnerabilityScale, FireVulnerabilityScale, IceVulnerabilityScale,
          NatureVulnerabilityScale, LightVulnerabilityScale, DarknessVulnerabilityScale, LightningVulnerabilityScale})
        stats[factor] = 1;

    // Bonuses add up rather than multiply: two matching runes of 0.1 on a multiplier of 1 give
    // 1.2.
    for (const meta::RuneStoneBuffBattleData& rune : runes)
        if (rune.EffectGroup == EffectGroup::All || rune.EffectGroup == damageGroup)
            for (const Stats stat : rune.Stats)
                stats[stat] += rune.Value;
    return stats;
}

GameEntity* ScalesSetuper::SetupScalesByRunes(GameEntity& entity, int entityTypeId,
                                              const std::vector<meta::RuneStoneBuffBattleData>& runes) const {
    if (!entity.HasUnitStatsType()) {
        Log::Error("entity doesn't have UnitStatsType!");
        return nullptr;
    }
    if (entity.UnitStatsType() != StatsUnit::Champion) {
        Log::Error("entity have unknown unitStatsType: {0}", entity.UnitStatsType());
        return nullptr;
    }

    entity.AddBaseStats(ChampionBaseStats(_effectGroups.GetChampionDamageGroup(entityTypeId), runes))
        .AddStatsModifiers(StatValues{});
    // Reads the base stats, so it has to come after they are added.
    AddScaleComponents(entity);
    return &entity;
}

} // namespace battle
