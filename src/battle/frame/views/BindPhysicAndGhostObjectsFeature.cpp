/*
 * Creates views for entities that only name one, then handles what depends on a view: hiding and
 * showing it, a champion's cooldown bar and an enemy's passive attack. Some systems run on every
 * step over a group, others react to components being added or removed. `BindedView` marks a fresh
 * binding for the systems in between and is cleared in the cleanup.
 */
#include "battle/frame/views/BindPhysicAndGhostObjectsFeature.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/frame/stats/UnitStats.h"
#include "battle/frame/views/CooldownBar.h"
#include "battle/frame/views/EntityViewFactory.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/units/enemies/EnemyContainer.h"
#include "framework/systems/SystemFactory.h"

namespace battle {

namespace {

// Looks for entities that have a folder and a name but no `View`. Once a view is attached, the
// entity falls out of the group and isn't bound again.
class BindEntityViewFromPathSystem final : public IExecuteSystem {
public:
    INJECT(BindEntityViewFromPathSystem(GameContext& game, IEntityViewFactory& views, EnemyContainer& container))
        : _unbound(game.GetGroup(
              GameMatcher::AllOf(GameMatcher::ViewPathFolder, GameMatcher::ViewName).NoneOf(GameMatcher::View))),
          _views(views),
          _container(container) {}

    void Execute() override {
        for (GameEntity& entity : _unbound)
            if (!entity.ViewPathFolder().empty() && !entity.ViewName().empty())
                _views.CreateViewForEntityFromPath(entity, entity.ViewPathFolder(), entity.ViewName(),
                                                   &_container->Object());
    }

private:
    Group _unbound;
    IEntityViewFactory& _views;
    Ref<EnemyContainer> _container;
};

/// While a switch entity exists, every view object is shown or hidden by it.
class SetGhostEnabled final : public IExecuteSystem {
public:
    INJECT(SetGhostEnabled(GameContext& game))
        : _switches(game.GetGroup(GameMatcher::GhostEnabled)), _ghosts(game.GetGroup(GameMatcher::ViewObject)) {}

    // Writes the state again on each step, so while a switch exists it overrides what
    // `DisableViewOnDelaySystem` set on an earlier step. With several switches the last one in the
    // group wins.
    void Execute() override {
        for (const GameEntity& ghostSwitch : _switches)
            for (GameEntity& ghost : _ghosts)
                ghost.ViewObject().SetGhostActive(ghostSwitch.GhostEnabled());
    }

private:
    Group _switches;
    Group _ghosts;
};

/// Hides a new projectile for one step, until its view has been moved to where it really is.
class DisableViewOnFirstFrameSystem final : public IExecuteSystem {
public:
    INJECT(DisableViewOnFirstFrameSystem(GameContext& game))
        : _entities(game.GetGroup(GameMatcher::AllOf(GameMatcher::DisableFirstFrame, GameMatcher::View))) {}

    // Takes two steps. On the first the object is active, so it is hidden and the flag stays set.
    // On the second it is found hidden, so it is shown and the flag is cleared, which ends the
    // entity's part in this.
    void Execute() override {
        for (GameEntity& entity : _entities) {
            SceneObject& object = entity.View().SceneObject();
            const bool wasHidden = !object.IsActiveInHierarchy();
            object.SetActive(wasHidden);
            entity.SetDisableFirstFrame(!wasHidden);
        }
    }

private:
    Group _entities;
};

// Hides a view object while its entity has an active delay, and shows it once the delay is
// removed.
class DisableViewOnDelaySystem final : public ReactiveSystem {
public:
    INJECT(DisableViewOnDelaySystem(GameContext& game))
        : ReactiveSystem(
              game, GameMatcher::AllOf(GameMatcher::ViewObject, GameMatcher::ViewObjectActiveDelay).AddedOrRemoved()) {}

private:
    // Tests for the view object alone. Requiring the delay too would discard the entities that
    // have just lost it, and their views would stay hidden.
    bool Filter(const GameEntity& entity) const override { return entity.HasViewObject(); }

    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities)
            entity->ViewObject().SetGhostActive(!entity->HasViewObjectActiveDelay());
    }
};

// Switches the cooldown bar on only for champions that still carry the `BindedView` mark, so the
// bar isn't forced on again at each later step.
class SetupChampionViewSystem final : public IExecuteSystem {
public:
    INJECT(SetupChampionViewSystem(GameContext& game))
        : _champions(game.GetGroup(GameMatcher::AllOf(GameMatcher::Champion, GameMatcher::BindedView, GameMatcher::View,
                                                      GameMatcher::CooldownBar))) {}

    void Execute() override {
        for (GameEntity& champion : _champions)
            champion.CooldownBar().Object().SetActive(true);
    }

private:
    Group _champions;
};

/// Starts an enemy's passive attack shortly after it appears.
class ApplyPassiveAbilityOnViewBindSystem final : public ReactiveSystem, public Owner {
public:
    INJECT(ApplyPassiveAbilityOnViewBindSystem(GameContext& game, IAbilityFactory& abilities))
        : ReactiveSystem(game, GameMatcher::AllOf(GameMatcher::View, GameMatcher::Enemy).Added()),
          _game(game),
          _abilities(abilities) {}

private:
    static constexpr float DelaySeconds = 0.25f;

    // Drops enemies without stats or without a passive attack, so that no delayed task is launched
    // for them.
    bool Filter(const GameEntity& enemy) const override {
        return enemy.IsEnemy() && enemy.HasEnemyStats() && enemy.EnemyStats().PassiveAttack;
    }

    void Execute(const std::vector<GameEntity*>& enemies) override {
        for (const GameEntity* enemy : enemies)
            Launch(AddPassiveAttack(enemy->Id()));
    }

    // Takes the id and not the entity, because the enemy may be gone when the 0.25 seconds are
    // over. In that case the lookup finds nothing and no ability is created; otherwise the ability
    // starts from the enemy's position at that later moment.
    Task<> AddPassiveAttack(int enemyId) {
        co_await Delay(DelaySeconds);
        if (const GameEntity* enemy = _game.GetEntityWithId(enemyId)) {
            _abilities.CreateAbility(enemy->EnemyStats().PassiveAttack, enemyId, enemy->Position()).SetAttackAbility();
            Log::Info("Added enemy passive attack");
        }
    }

    GameContext& _game;
    IAbilityFactory& _abilities;
};

// Clears the mark in the cleanup, not in `Execute`, so that other systems can still see it during
// the step.
class CleanupBindedViewsSystem final : public ICleanupSystem {
public:
    INJECT(CleanupBindedViewsSystem(GameContext& game)) : _bound(game.GetGroup(GameMatcher::BindedView)) {}

    void Cleanup() override {
        for (GameEntity& entity : _bound)
            entity.SetBindedView(false);
    }

private:
    Group _bound;
};

} // namespace

// Binding is listed before the systems that need a view, and the switch before the delay, so that
// a delay that has just changed has the last word in that step.
BindPhysicAndGhostObjectsFeature::BindPhysicAndGhostObjectsFeature(ISystemFactory& systems) {
    AddSystems<BindEntityViewFromPathSystem, SetGhostEnabled, DisableViewOnFirstFrameSystem, DisableViewOnDelaySystem,
               SetupChampionViewSystem, ApplyPassiveAbilityOnViewBindSystem, CleanupBindedViewsSystem>(systems);
}

} // namespace battle
