/*
 * Runs the life of an ability in each step: mark the spent ones, find the ready ones, let one
 * cast, and destroy those that are finished. The systems talk to each other through flags on the
 * ability entities, so their order matters. `Processed` is the end state: it bars an ability from
 * casting, and the cleanup removes the entity once its last cast is gone.
 */
#include "battle/abilities/AbilityFeature.h"

#include "battle/abilities/casting/AbilityExecuteFeature.h"
#include "battle/abilities/casting/LiveCasts.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

// Keeps `CastsNotOver` in line with the amount left. An ability without an amount has no limit,
// and one whose amount has reached 0 loses the flag.
class SetAbilitiesAmountOverSystem final : public IExecuteSystem {
public:
    INJECT(SetAbilitiesAmountOverSystem(GameContext& game)) : _abilities(game.GetGroup(M::Ability)) {}

    void Execute() override {
        for (GameEntity& ability : _abilities)
            ability.SetCastsNotOver(!ability.HasAbilityAmount() || ability.AbilityAmount() > 0);
    }

private:
    Group _abilities;
};

class ProcessAbilitiesOnProducerDeadSystem final : public IExecuteSystem {
public:
    INJECT(ProcessAbilitiesOnProducerDeadSystem(GameContext& game)) : _abilities(game.GetGroup(M::Ability)) {}

    void Execute() override {
        for (GameEntity& ability : _abilities) {
            // A producer that no longer exists counts as dead, so its abilities do not linger
            // without an owner.
            const GameEntity* producer = EffectEntityExtensions::Producer(ability);
            if (!producer || producer->IsDead())
                ability.SetProcessed();
        }
    }

private:
    Group _abilities;
};

// Relies on `SetAbilitiesAmountOverSystem` having refreshed `CastsNotOver` earlier in the step.
class ProcessAbilitiesOnCastsOverSystem final : public IExecuteSystem {
public:
    INJECT(ProcessAbilitiesOnCastsOverSystem(GameContext& game))
        : _usedUp(game.GetGroup(M::AllOf(M::Ability).NoneOf(M::CastsNotOver))) {}

    void Execute() override {
        for (GameEntity& ability : _usedUp)
            ability.SetProcessed();
    }

private:
    Group _usedUp;
};

/// An ability that no pass could cast is never ready, or the casting loop would take it again and again.
class SetAbilitiesReadyToCastSystem final : public IExecuteSystem {
public:
    INJECT(SetAbilitiesReadyToCastSystem(GameContext& game))
        : _game(game),
          _abilities(
              game.GetGroup(M::AllOf(M::Ability).AnyOf(M::CastWithTarget, M::CastWithTargets, M::CastWithoutTarget))) {}

    void Execute() override {
        // Take an ability with 3 casts per series. With 3 or 0 left and the cooldown up, it starts
        // a new series. With 2 left it goes on with the series, whatever the cooldown, as soon as
        // its previous cast is no longer alive. Otherwise it is ready only if an extra cast
        // without cooldown is asked for.
        for (GameEntity& ability : _abilities) {
            const int castsLeft = ability.CastAmount();
            if (ability.IsProcessed())
                ability.SetReadyToCast(false);
            else if (ability.IsCooldownUp() && (castsLeft == ability.ConfigCastAmount() || castsLeft <= 0))
                ability.SetReadyToCast().SetCastingByCastAmount(false);
            else if (castsLeft >= 1 && !HasLiveCast(_game.GetEntitiesWithProducerId(ability.Id())))
                ability.SetReadyToCast().SetCastingByCastAmount();
            else
                ability.SetReadyToCast(ability.IsRequiredExtraCastWithoutCooldown());
        }
    }

private:
    GameContext& _game;
    Group _abilities;
};

/// Offers the step's one cast to each ready ability in turn, until one takes it or all of them wait for a target.
class AbilitiesExecuteSystem final : public IExecuteSystem {
public:
    INJECT(AbilitiesExecuteSystem(GameContext& game, ISystemFactory& systems))
        : _ready(game.GetGroup(M::AllOf(M::Ability, M::ReadyToCast))),
          _waiting(game.GetGroup(M::AllOf(M::Ability, M::AbilityWaitForCast))),
          _executed(game.GetGroup(M::AllOf(M::Ability, M::Executed))),
          _pass(systems.Create<AbilityExecuteFeature>()) {}

    void Execute() override {
        // Each pass must either execute an ability or mark another as waiting, or the loop would
        // not end. If three are ready and each pass makes one wait, it stops after the third. With
        // none ready, one pass still runs and 0 < 0 ends it.
        do {
            _pass->Execute();
        } while (_executed.IsEmpty() && _waiting.Count() < _ready.Count());

        // Both flags belong to a single step. Left set, `Executed` would stop the next step's loop
        // after its first pass, and `AbilityWaitForCast` would count abilities as waiting before
        // they were tried.
        ClearExecutedAbilities();
        ClearAbilitiesWaitForCast();
    }

private:
    void ClearExecutedAbilities() {
        for (GameEntity& ability : _executed)
            ability.SetExecuted(false);
    }

    void ClearAbilitiesWaitForCast() {
        for (GameEntity& ability : _waiting)
            ability.SetAbilityWaitForCast(false);
    }

    Group _ready;
    Group _waiting;
    Group _executed;
    std::shared_ptr<AbilityExecuteFeature> _pass;
};

// A finished ability stays while a cast is alive, because the cast still refers to it by id.
class CleanupAbilitiesWhenProcessedAndNoAliveCastsSystem final : public ICleanupSystem {
public:
    INJECT(CleanupAbilitiesWhenProcessedAndNoAliveCastsSystem(GameContext& game))
        : _game(game), _finished(game.GetGroup(M::AllOf(M::Ability, M::Processed))) {}

    void Cleanup() override {
        for (GameEntity& ability : _finished)
            if (!HasLiveCast(_game.GetEntitiesWithProducerId(ability.Id())))
                ability.Destroy();
    }

private:
    GameContext& _game;
    Group _finished;
};

} // namespace

// The first three systems settle which abilities are spent, the fourth reads that to set
// readiness, and the fifth casts from the result. Moved ahead of them, it would work with the
// flags of the previous step.
AbilityFeature::AbilityFeature(ISystemFactory& systems) {
    AddSystems<SetAbilitiesAmountOverSystem, ProcessAbilitiesOnProducerDeadSystem, ProcessAbilitiesOnCastsOverSystem,
               SetAbilitiesReadyToCastSystem, AbilitiesExecuteSystem,
               CleanupAbilitiesWhenProcessedAndNoAliveCastsSystem>(systems);
}

} // namespace battle
