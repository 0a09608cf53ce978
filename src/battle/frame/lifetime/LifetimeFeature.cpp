/*
 * Watches current and potential hit points and raises the flags for expected death, death and
 * revival. Potential hit points drive the expected death, which can be taken back, while current
 * hit points decide the real one. A dead enemy with lives to spare is put on a cooldown, and the
 * end of that cooldown is turned into a revival flag.
 */
#include "battle/frame/lifetime/LifetimeFeature.h"

#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/frame/stats/UnitStats.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"

namespace battle {

namespace {

/// Opens a unit to attack again when the hits booked on it have failed to land.
class UnmarkPotentialDeadSystem final : public TimerExecuteSystem {
public:
    INJECT(UnmarkPotentialDeadSystem(GameContext& game, ITimeService& time))
        : TimerExecuteSystem(1, time),
          _doomed(game.GetGroup(GameMatcher::AllOf(GameMatcher::CurrentHp, GameMatcher::PotentialHp,
                                                   GameMatcher::LastPotentialEffectApplyTime,
                                                   GameMatcher::PotentiallyDead))),
          _time(time) {}

private:
    static constexpr double BookingSeconds = 1.5;

    // Both changes are needed. If the potential hit points stayed at zero or below,
    // MarkPotentialDeadSystem, which comes next, would flag the unit again at once.
    void ExecuteOnInterval() override {
        for (GameEntity& unit : _doomed)
            if (unit.CurrentHp() > 0 &&
                (_time.UtcNow() - unit.LastPotentialEffectApplyTime()).TotalSeconds() > BookingSeconds)
                unit.SetPotentiallyDead(false).ReplacePotentialHp(unit.CurrentHp());
    }

    Group _doomed;
    ITimeService& _time;
};

class MarkPotentialDeadSystem final : public IExecuteSystem {
public:
    INJECT(MarkPotentialDeadSystem(GameContext& game))
        : _units(game.GetGroup(GameMatcher::AllOf(GameMatcher::CurrentHp, GameMatcher::PotentialHp)
                                   .NoneOf(GameMatcher::PotentiallyDead))) {}

    void Execute() override {
        for (GameEntity& unit : _units)
            if (unit.PotentialHp() <= 0)
                unit.SetPotentiallyDead();
    }

private:
    Group _units;
};

class MarkDeadSystem final : public IExecuteSystem {
public:
    INJECT(MarkDeadSystem(GameContext& game))
        : _living(game.GetGroup(GameMatcher::AllOf(GameMatcher::CurrentHp).NoneOf(GameMatcher::Dead))) {}

    void Execute() override {
        for (GameEntity& unit : _living)
            if (unit.CurrentHp() <= 0)
                Kill(unit);
    }

private:
    // Marking the unit dead takes it out of the group of the living, so one death costs one life.
    // An enemy with 3 lives revives twice: the count goes to 2, then to 1, and the third death is
    // final. Units without enemy stats have no revival.
    static void Kill(GameEntity& unit) {
        unit.SetDead().SetProcessingDeath();
        if (unit.HasEnemyStats() && unit.EnemyStats().Lives > 1) {
            --unit.EnemyStats().Lives;
            PutOnCooldown(unit.SetRevive(), unit.EnemyStats().ReviveCooldown);
        } else {
            unit.SetWontRessurect();
        }
    }

    Group _living;
};

class ProcessReviveSystem final : public IExecuteSystem {
public:
    INJECT(ProcessReviveSystem(GameContext& game))
        : _due(game.GetGroup(GameMatcher::AllOf(GameMatcher::Revive, GameMatcher::CooldownUp))) {}

    void Execute() override {
        // Clearing the cooldown and its finished flag takes the unit out of this group, so one
        // cooldown gives one revival signal.
        for (GameEntity& unit : _due)
            unit.SetProcessingRevive().RemoveCooldown().SetCooldownUp(false);
    }

private:
    Group _due;
};

} // namespace

LifetimeFeature::LifetimeFeature(ISystemFactory& systems) {
    // The order matters: stale bookings are lifted before new ones are marked.
    AddSystems<UnmarkPotentialDeadSystem, MarkPotentialDeadSystem, MarkDeadSystem, ProcessReviveSystem>(systems);
}

UnapplyStatusesOfDeadTargetSystem::UnapplyStatusesOfDeadTargetSystem(GameContext& game)
    : _game(game), _statuses(game.GetGroup(GameMatcher::AllOf(GameMatcher::Status, GameMatcher::TargetId))) {}

void UnapplyStatusesOfDeadTargetSystem::Execute() {
    for (GameEntity& status : _statuses) {
        const GameEntity* target = _game.GetEntityWithId(status.TargetId());
        // The target is looked up by id on each run, so a status whose target entity has vanished
        // ends just like one whose target is dead.
        if (!target || target->IsDead())
            status.SetUnapplied();
    }
}

} // namespace battle
