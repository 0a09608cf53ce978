#pragma once

#include "battle/model/Feature.h"

namespace battle {

class IAbilityFactory;
class IStatsFactory;
class StatusesConfig;

/// Counts timed statuses down and ends them in the step after their time went negative.
class StatusDurationSystem final : public IExecuteSystem {
public:
    INJECT(StatusDurationSystem(GameContext& game, ITimeService& time));

    void Execute() override;

private:
    Group _statuses;
    ITimeService& _time;
};

/// Counts zones down in the same way, and lets them die.
class ZoneDurationSystem final : public IExecuteSystem {
public:
    INJECT(ZoneDurationSystem(GameContext& game, ITimeService& time));

    void Execute() override;

private:
    Group _zones;
    ITimeService& _time;
};

/// Casts a poison's ability at its victim once in each period.
class PeriodicDamageStatusSystem final : public IExecuteSystem {
public:
    INJECT(PeriodicDamageStatusSystem(GameContext& game, ITimeService& time, IStatsFactory& stats,
                                      IAbilityFactory& abilities, StatusesConfig& statusRows));

    void Execute() override;

private:
    bool TryTick(GameEntity& status);
    void RememberCaster(GameEntity& status, const GameEntity& caster) const;

    Group _statuses;
    ITimeService& _time;
    IStatsFactory& _stats;
    IAbilityFactory& _abilities;
    StatusesConfig& _statusRows;
};

} // namespace battle
