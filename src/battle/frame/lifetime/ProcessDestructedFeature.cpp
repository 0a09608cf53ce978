/*
 * Takes destructed entities apart in a chain of cleanup steps and finally destroys them. A timer
 * system raises the flag for entities with a limited life; others arrive with it already set. Each
 * step selects entities by the component it handles, so one entity may pass through several steps.
 * The steps for particular views come first, then the release of the main view, then the
 * destruction, because the earlier steps still read the entity's components.
 */
#include "battle/frame/lifetime/ProcessDestructedFeature.h"

#include "battle/frame/hud/BarViews.h"
#include "battle/frame/views/ChainViews.h"
#include "battle/frame/views/ColorChanger.h"
#include "battle/frame/views/CooldownBar.h"
#include "battle/frame/views/EntityViewFactory.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/units/champions/BughaiSkillView.h"
#include "battle/units/champions/ManaView.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "data/prefabs/PrefabFactory.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"
#include "ui/bars/ProgressBar.h"

namespace battle {

namespace {

/// Turns a run-out timer into the `Destructed` flag.
class SelfDestructTimerSystem final : public IExecuteSystem {
public:
    INJECT(SelfDestructTimerSystem(GameContext& game, ITimeService& time))
        : _timed(game.GetGroup(GameMatcher::SelfDestructTimer)), _time(time) {}

    void Execute() override {
        // The flag comes on the pass after the timer has run out. With 0.5 seconds left and steps
        // of 0.3, the timer goes to 0.2, then to -0.1, and the third pass flags the entity. A
        // timer set to 0 flags it on the first pass.
        for (GameEntity& entity : _timed) {
            if (entity.SelfDestructTimer() > 0)
                entity.ReplaceSelfDestructTimer(entity.SelfDestructTimer() - _time.DeltaTime());
            else
                entity.RemoveSelfDestructTimer().SetDestructed();
        }
    }

private:
    Group _timed;
    ITimeService& _time;
};

/// One link of the chain: it sees the destructed entities that match.
class DestructionStep : public ICleanupSystem {
public:
    // The loop is final, so a derived step decides only what happens to one entity, not which
    // entities are visited.
    void Cleanup() final {
        for (GameEntity& entity : _destructed)
            CleanUp(entity);
    }

protected:
    // The destructed condition is added here for all steps; a derived class names only the
    // components that it needs.
    DestructionStep(GameContext& game, const Matcher& matcher)
        : _destructed(game.GetGroup(matcher.AllOf(GameMatcher::Destructed))) {}

private:
    virtual void CleanUp(GameEntity& entity) = 0;

    Group _destructed;
};

class CleanupColorChangerInViewsSystem final : public DestructionStep {
public:
    INJECT(CleanupColorChangerInViewsSystem(GameContext& game)) : DestructionStep(game, GameMatcher::ColorChanger) {}

private:
    // Runs while the view is still bound to the entity, ahead of the step that may give its object
    // back to the factory.
    void CleanUp(GameEntity& entity) override { entity.ColorChanger().Clear(); }
};

class CleanupStatusSkillViewsSystem final : public DestructionStep {
public:
    INJECT(CleanupStatusSkillViewsSystem(GameContext& game, data::IPrefabFactory& prefabs))
        : DestructionStep(game, GameMatcher::StatusView), _prefabs(prefabs) {}

private:
    // The view is read from the component, so the component has to stay until the prefab has been
    // released. Removing it afterwards leaves the entity without a reference to a returned object.
    void CleanUp(GameEntity& entity) override {
        _prefabs.Release(entity.StatusView());
        entity.RemoveStatusView();
    }

    data::IPrefabFactory& _prefabs;
};

class CleanupChainViewsSystem final : public DestructionStep {
public:
    INJECT(CleanupChainViewsSystem(GameContext& game, data::IPrefabFactory& prefabs))
        : DestructionStep(game, GameMatcher::AnyOf(GameMatcher::LaserView, GameMatcher::LightningView)),
          _prefabs(prefabs) {}

private:
    // The matcher accepts either view, so each is tested on its own and an entity with both has
    // both released. Each view is cleared before its release, while the entity still holds it.
    void CleanUp(GameEntity& entity) override {
        if (entity.HasLaserView()) {
            entity.LaserView().Clear();
            _prefabs.Release(entity.LaserView());
            entity.RemoveLaserView();
        }
        if (entity.HasLightningView()) {
            entity.LightningView().Clear();
            _prefabs.Release(entity.LightningView());
            entity.RemoveLightningView();
        }
    }

    data::IPrefabFactory& _prefabs;
};

class CleanupBughaiSKillViewSystem final : public DestructionStep {
public:
    INJECT(CleanupBughaiSKillViewSystem(GameContext& game)) : DestructionStep(game, GameMatcher::BughaiSkillView) {}

private:
    // This view is only disabled: it is not released to a factory, and its component stays on the
    // entity.
    void CleanUp(GameEntity& entity) override { entity.BughaiSkillView().Disable(); }
};

/// A champion's view stays in its slot, ready for the next battle; the later steps unbind it.
class CleanupChampionsViewSystem final : public DestructionStep {
public:
    INJECT(CleanupChampionsViewSystem(GameContext& game)) : DestructionStep(game, GameMatcher::Champion) {}

private:
    // The bars are optional, so each is tested for. The mana view is hidden and also reset to
    // ready, with its bar full at 1 of 1, so that it carries no leftover charge when it is shown
    // again.
    void CleanUp(GameEntity& champion) override {
        if (champion.HasCooldownBar())
            champion.CooldownBar().Object().SetActive(false);
        if (champion.HasManaView()) {
            ManaView& mana = champion.ManaView();
            mana.Object().SetActive(false);
            mana.SetReadyToUse();
            mana.ManaBar->SetMax(1);
            mana.ManaBar->SetValue(1, false);
        }
    }
};

class CleanupWaveBarViewSystem final : public DestructionStep {
public:
    INJECT(CleanupWaveBarViewSystem(GameContext& game)) : DestructionStep(game, GameMatcher::WaveBarView) {}

private:
    // Only hides the bar. Its object is not released here, so it can be shown again.
    void CleanUp(GameEntity& entity) override { entity.WaveBarView().Object().SetActive(false); }
};

class CleanupBossHpBarViewSystem final : public DestructionStep {
public:
    INJECT(CleanupBossHpBarViewSystem(GameContext& game)) : DestructionStep(game, GameMatcher::BossHpBarView) {}

private:
    void CleanUp(GameEntity& entity) override { entity.BossHpBarView().Object().SetActive(false); }
};

class CleanupFxContainerSystem final : public DestructionStep {
public:
    INJECT(CleanupFxContainerSystem(GameContext& game)) : DestructionStep(game, GameMatcher::FxContainer) {}

private:
    // Empties the container before the main view is unbound or returned.
    void CleanUp(GameEntity& entity) override { entity.FxContainer().UnregisterAll(); }
};

/// Unbinds the views that belong to the scene.
class CleanupGameDestructedViewSystem final : public DestructionStep {
public:
    // The missing view name is what sets these views apart. The two view steps exclude each other,
    // so an entity's view is unbound by just one of them.
    INJECT(CleanupGameDestructedViewSystem(GameContext& game))
        : DestructionStep(game, GameMatcher::AllOf(GameMatcher::View).NoneOf(GameMatcher::ViewName)) {}

private:
    void CleanUp(GameEntity& entity) override { entity.View().ReleaseEntity(); }
};

class CleanupGameDestructedPoolableViewSystem final : public DestructionStep {
public:
    INJECT(CleanupGameDestructedPoolableViewSystem(GameContext& game, IEntityViewFactory& views))
        : DestructionStep(game, GameMatcher::AllOf(GameMatcher::View, GameMatcher::ViewName)), _views(views) {}

private:
    // Physics and animation are reset first, while the entity is still bound to its view. This
    // happens even for a view that is then kept out of the factory.
    void CleanUp(GameEntity& entity) override {
        if (entity.HasPhysicObject())
            entity.PhysicObject().CleanupWhenReturnToPool();
        if (entity.HasCharacterAnimator())
            entity.CharacterAnimator().CleanupWhenReturnToPool();
        // The scene object is fetched before the view lets go of the entity, because it is still
        // needed for the return to the factory.
        SceneObject& object = entity.View().SceneObject();
        entity.View().ReleaseEntity();
        // A view flagged as not destructable is unbound like the others, but its object is not
        // handed back.
        if (!entity.IsNotDestructableView())
            _views.ReleaseView(object, entity.ViewName());
    }

    IEntityViewFactory& _views;
};

class CleanupGameDestructedSystem final : public DestructionStep {
public:
    INJECT(CleanupGameDestructedSystem(GameContext& game)) : DestructionStep(game, GameMatcher::Destructed) {}

private:
    // Must stay the last step, since nothing may read the entity's components after this.
    void CleanUp(GameEntity& entity) override { entity.Destroy(); }
};

} // namespace

ProcessDestructedFeature::ProcessDestructedFeature(ISystemFactory& systems) {
    AddSystems<SelfDestructTimerSystem>(systems);
    // These steps do not depend on each other's results, but they all need the main view still in
    // place, so a new step for a component of a view belongs in this group.
    AddSystems<CleanupColorChangerInViewsSystem, CleanupStatusSkillViewsSystem, CleanupChainViewsSystem,
               CleanupBughaiSKillViewSystem, CleanupChampionsViewSystem, CleanupWaveBarViewSystem,
               CleanupBossHpBarViewSystem, CleanupFxContainerSystem>(systems);
    AddSystems<CleanupGameDestructedViewSystem, CleanupGameDestructedPoolableViewSystem, CleanupGameDestructedSystem>(
        systems);
}

} // namespace battle
