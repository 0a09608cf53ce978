/*
 * Changes how a target looks when a status starts and changes it back when the status is marked
 * Unapplied. One base class watches for either moment, finds the target and calls Show; tint, fx
 * and burrowing plug in as plain functions, while the archer's view has a class of its own because
 * it needs the prefab factory. The systems keep no record of what they showed: the end works from
 * the status and from the target's components.
 */
#include "battle/effects/statuses/StatusVisualsFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/views/ColorChanger.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/frame/views/ViewObject.h"
#include "data/prefabs/PrefabFactory.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

// Used both to spawn the fx and to release it, so the two calls must keep sharing one name.
constexpr const char* BurrowFx = "fx_worm_bury";

enum class Moment { Start, End };

/// Reacts to the start or the end of the statuses that carry one component, if their target is still there.
class StatusVisualSystem : public ReactiveSystem {
protected:
    // For End the match also asks for Unapplied, so a status is picked up when that flag is added
    // to it and not when it is created.
    StatusVisualSystem(GameContext& game, GameComponent look, Moment moment)
        : ReactiveSystem(
              game,
              (moment == Moment::Start ? M::AllOf(M::Status, look) : M::AllOf(M::Status, look, M::Unapplied)).Added()) {
    }

private:
    virtual void Show(const GameEntity& status, GameEntity& target) = 0;

    bool Filter(const GameEntity& status) const final { return status.IsStatus() && status.HasTargetId(); }

    void Execute(const std::vector<GameEntity*>& statuses) final {
        for (const GameEntity* status : statuses) {
            // The target may have gone since the status was collected, in which case there is
            // nothing to draw on. Each Show has a Guard of its own, apart from the rest of the
            // batch.
            if (GameEntity* target = EffectEntityExtensions::Target(*status))
                Log::Guard([&] { Show(*status, *target); });
        }
    }
};

// Action is a template argument, so each alias below is a distinct type that AddSystems can create
// by itself.
template <GameComponent Look, Moment When, void (*Action)(const GameEntity& status, GameEntity& target)>
class SimpleStatusVisualSystem final : public StatusVisualSystem {
public:
    INJECT(SimpleStatusVisualSystem(GameContext& game)) : StatusVisualSystem(game, Look, When) {}

private:
    void Show(const GameEntity& status, GameEntity& target) override { Action(status, target); }
};

/// A slow that takes no speed away, until some buff strengthens it, does not show.
bool Tints(const GameEntity& status, const GameEntity& target) {
    // A slow of 0 gives false and a slow of 0.3 gives true. Statuses of other kinds pass whatever
    // their value, as long as the target has a ColorChanger.
    return target.HasColorChanger() && !(status.IsSlow() && status.EffectFloatValue() <= 0);
}

void AddTint(const GameEntity& status, GameEntity& target) {
    if (Tints(status, target))
        target.ColorChanger().SetupColor(status.Color());
}

void RemoveTint(const GameEntity& status, GameEntity& target) {
    // The status's own colour is passed along, which tells the ColorChanger which tint is to go.
    if (Tints(status, target))
        target.ColorChanger().ResetColor(status.Color());
}

void StopFx(const GameEntity& status, GameEntity& target) {
    if (target.HasFxContainer())
        target.FxContainer().UnregisterAndReleaseFx(status.StatusFx());
}

void RestartFx(const GameEntity& status, GameEntity& target) {
    // Stopping first keeps a second status with the same fx from putting another copy beside the
    // one that is running.
    StopFx(status, target);
    if (target.HasFxContainer())
        target.FxContainer().SpawnAndRegister(status.StatusFx());
}

// View and fx are checked separately, so a target without a view still gets the fx. Surface undoes
// both parts under the same checks.
void Burrow(const GameEntity&, GameEntity& target) {
    if (target.HasViewObject())
        target.ViewObject().SetViewActive(false);
    if (target.HasFxContainer())
        target.FxContainer().SpawnAndRegister(BurrowFx, Vector3(1));
}

void Surface(const GameEntity&, GameEntity& target) {
    if (target.HasViewObject())
        target.ViewObject().SetViewActive(true);
    if (target.HasFxContainer())
        target.FxContainer().UnregisterAndReleaseFx(BurrowFx);
}

/// Takes the target's skill view away and, when the status starts, gives it a new one.
template <Moment When>
class ChampionArcherStatusVisualsSystem final : public StatusVisualSystem {
public:
    INJECT(ChampionArcherStatusVisualsSystem(GameContext& game, data::IPrefabFactory& prefabs))
        : StatusVisualSystem(game, M::ChampionArcherSkillStatus, When), _prefabs(prefabs) {}

private:
    void Show(const GameEntity&, GameEntity& target) override {
        if (target.HasStatusView()) {
            // The view has to be released while the component still holds it; after
            // RemoveStatusView there is no way to reach it.
            _prefabs.Release(target.StatusView());
            target.RemoveStatusView();
        }
        // At the start, the old view is gone by now, so a repeated status replaces it and
        // StatusView is never added twice. At the end this condition is false and the target is
        // left without a view.
        if (When == Moment::Start && target.HasViewObject())
            target.AddStatusView(_prefabs.Get(&target.ViewObject().Object(), "Vfx/", "ChampionArcherSkillView"));
    }

    data::IPrefabFactory& _prefabs;
};

using ApplyStatusColorVisualsSystem = SimpleStatusVisualSystem<M::Color, Moment::Start, AddTint>;
using ApplyStatusFxVisualsSystem = SimpleStatusVisualSystem<M::StatusFx, Moment::Start, RestartFx>;
using ApplyStatusBuryVisualSystem = SimpleStatusVisualSystem<M::Bury, Moment::Start, Burrow>;
using UnapplyStatusFxVisualsSystem = SimpleStatusVisualSystem<M::StatusFx, Moment::End, StopFx>;
using UnApplyStatusColorVisualsSystem = SimpleStatusVisualSystem<M::Color, Moment::End, RemoveTint>;
using UnapplyStatusBuryVisualSystem = SimpleStatusVisualSystem<M::Bury, Moment::End, Surface>;
using ApplyChampionArcherStatusVisualsSystem = ChampionArcherStatusVisualsSystem<Moment::Start>;
using UnapplyChampionArcherStatusVisualsSystem = ChampionArcherStatusVisualsSystem<Moment::End>;

} // namespace

StatusVisualsFeature::StatusVisualsFeature(ISystemFactory& systems) {
    // This feature stands ahead of the cleanups in StatusFeature, so the End systems can still
    // read the colour and fx name of a status that is Unapplied.
    AddSystems<ApplyStatusColorVisualsSystem, ApplyStatusFxVisualsSystem, ApplyStatusBuryVisualSystem,
               UnapplyStatusFxVisualsSystem, UnApplyStatusColorVisualsSystem, UnapplyStatusBuryVisualSystem,
               ApplyChampionArcherStatusVisualsSystem, UnapplyChampionArcherStatusVisualsSystem>(systems);
}

} // namespace battle
