/*
 * Runs the clocks of statuses and zones, and turns a poison's period into casts. Each clock is
 * lowered by the step's delta while it is zero or more, and the step that finds it negative acts
 * instead of counting. Ending is only a matter of flags here. A poison needs its caster at the
 * first tick, when the ability's stats and the position are stored on the status; later ticks work
 * from what was stored.
 */
#include "battle/effects/statuses/StatusTimeSystems.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "framework/time/ITimeService.h"

namespace battle {

using M = GameMatcher;

StatusDurationSystem::StatusDurationSystem(GameContext& game, ITimeService& time)
    : _statuses(game.GetGroup(M::AllOf(M::Status, M::Duration, M::TimeLeft))), _time(time) {}

void StatusDurationSystem::Execute() {
    for (GameEntity& status : _statuses) {
        // Zero still counts as running. With 0.1 left and steps of 0.1, the time goes to 0, then
        // to -0.1, and the third step sets Unapplied.
        if (status.TimeLeft() >= 0)
            status.ReplaceTimeLeft(status.TimeLeft() - _time.DeltaTime());
        else
            status.SetUnapplied();
    }
}

ZoneDurationSystem::ZoneDurationSystem(GameContext& game, ITimeService& time)
    : _zones(game.GetGroup(M::AllOf(M::Zone, M::Duration, M::TimeLeft))), _time(time) {}

void ZoneDurationSystem::Execute() {
    for (GameEntity& zone : _zones) {
        // Removing TimeLeft takes the zone out of this group, so its death is started only once.
        if (zone.TimeLeft() >= 0)
            zone.ReplaceTimeLeft(zone.TimeLeft() - _time.DeltaTime());
        else
            zone.SetDead().SetProcessingDeath().RemoveTimeLeft();
    }
}

PeriodicDamageStatusSystem::PeriodicDamageStatusSystem(GameContext& game, ITimeService& time, IStatsFactory& stats,
                                                       IAbilityFactory& abilities, StatusesConfig& statusRows)
    : _statuses(game.GetGroup(M::AllOf(M::Status, M::Period, M::TimeSinceLastTick, M::EffectStringValue, M::ProducerId,
                                       M::TargetId, M::AbilityProducerId))),
      _time(time),
      _stats(stats),
      _abilities(abilities),
      _statusRows(statusRows) {}

void PeriodicDamageStatusSystem::Execute() {
    for (GameEntity& status : _statuses) {
        // The value counts down from Period. With a period of 1 and steps of 0.25 it goes 0.75,
        // 0.5, 0.25, 0, -0.25, and the sixth step casts.
        if (status.TimeSinceLastTick() >= 0) {
            status.ReplaceTimeSinceLastTick(status.TimeSinceLastTick() - _time.DeltaTime());
            continue;
        }
        // The clock restarts from the full period, so the amount it fell below zero is not carried
        // over.
        status.ReplaceTimeSinceLastTick(status.Period());
        if (!TryTick(status))
            status.SetUnapplied();
    }
}

/// False when there is nobody left to poison, or nobody to do it for.
bool PeriodicDamageStatusSystem::TryTick(GameEntity& status) {
    const GameEntity* caster = EffectEntityExtensions::AbilityProducer(status);
    if (caster && !status.HasAbilityStats())
        RememberCaster(status, *caster);
    if (!status.HasAbilityStats() || !EffectEntityExtensions::Target(status))
        return false;
    // Once the caster is gone, only the id kept by RememberCaster can stand in for it; without one
    // the poison ends.
    if (!caster && !status.HasEffectIntValue())
        return false;

    const int producerId = caster ? caster->Id() : status.EffectIntValue();
    // The cast starts from the position stored at the first tick, even if the caster has moved
    // since.
    _abilities.CreateAbility(status.AbilityStatsHandle().Pointer(), producerId, status.InputWorldPosition())
        .ReplaceTargetId(status.TargetId());
    return true;
}

// When the lookup fails nothing is added to the status, so TryTick finds no stats and the status
// ends after one log entry.
void PeriodicDamageStatusSystem::RememberCaster(GameEntity& status, const GameEntity& caster) const {
    const AbilityStatsPtr tick = _stats.GetAbilityStats(status.EffectStringValue(), caster);
    if (!tick) {
        const std::string& name = status.EffectStringValue();
        // A miss names the first row of the statuses' table that gives the name, as the validators do.
        for (const auto& [id, row] : _statusRows.Data())
            if (row.SetupData.StringValueData == name) {
                Log::Error("{0}",
                           data::MissingNameText({"Statuses", "status", id, "StringValueData"}, "Abilities", name));
                return;
            }
        Log::Error("Can't find ability '{0}'", name);
        return;
    }

    status.AddAbilityStats(tick).AddInputWorldPosition(EffectEntityExtensions::PositionOf(caster));
    // A zone's poison outlives the zone, on behalf of the unit that laid it.
    if (caster.HasAbilityProducerId())
        status.AddEffectIntValue(caster.AbilityProducerId());
}

} // namespace battle
