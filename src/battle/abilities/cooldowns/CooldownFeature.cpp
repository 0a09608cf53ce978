/*
 * Runs the battle's timers down by the time elapsed in each step. A finished cooldown raises
 * `CooldownUp`, while a finished view delay simply disappears. The systems for the duration of
 * statuses and zones and for periodic damage are added after these two.
 */
#include "battle/abilities/cooldowns/CooldownFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "battle/effects/statuses/StatusTimeSystems.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"

namespace battle {
namespace {

using M = GameMatcher;

/// The cooldowns of a frozen unit, and of its abilities, stand still.
class CooldownSystem final : public IExecuteSystem {
public:
    INJECT(CooldownSystem(GameContext& game, ITimeService& time))
        : _running(game.GetGroup(M::AllOf(M::Cooldown, M::CooldownLeft).NoneOf(M::CooldownUp, M::Freeze))),
          _time(time) {}

    void Execute() override {
        const float elapsed = _time.DeltaTime();
        for (GameEntity& entity : _running) {
            // The group leaves out entities that are frozen themselves; this covers those whose
            // producer is. Their time left is not touched, so it goes on from the same value after
            // the thaw.
            const GameEntity* producer = EffectEntityExtensions::Producer(entity);
            if (producer && producer->IsFreeze())
                continue;
            // Reaching exactly zero also ends the cooldown. With 0.1 left and 0.25 elapsed it ends
            // in this step, and the extra 0.15 is not carried into the next cooldown.
            if (const float left = entity.CooldownLeft() - elapsed; left > 0)
                entity.ReplaceCooldownLeft(left);
            else
                entity.SetCooldownUp().RemoveCooldownLeft();
        }
    }

private:
    Group _running;
    ITimeService& _time;
};

// Counts down whether or not the unit is frozen. The end is signalled by removing the component,
// so no flag is left behind.
class CooldownViewObjectActiveDelaySystem final : public IExecuteSystem {
public:
    INJECT(CooldownViewObjectActiveDelaySystem(GameContext& game, ITimeService& time))
        : _hidden(game.GetGroup(M::AllOf(M::ViewObjectActiveDelay, M::ViewObject))), _time(time) {}

    void Execute() override {
        for (GameEntity& unit : _hidden) {
            if (const float left = unit.ViewObjectActiveDelay() - _time.DeltaTime(); left > 0)
                unit.ReplaceViewObjectActiveDelay(left);
            else
                unit.RemoveViewObjectActiveDelay();
        }
    }

private:
    Group _hidden;
    ITimeService& _time;
};

} // namespace

CooldownFeature::CooldownFeature(ISystemFactory& systems) {
    AddSystems<CooldownSystem, CooldownViewObjectActiveDelaySystem, StatusDurationSystem, ZoneDurationSystem,
               PeriodicDamageStatusSystem>(systems);
}

} // namespace battle
