/*
 * Plays the effects for hired and improved champions, clears one-step requests and clicks, and
 * lets wells cast when a champion attacks. The systems talk through flags on entities: one sets a
 * flag, and whoever consumes it must clear it or the same work would repeat in the next step.
 */
#include "battle/units/champions/ChampionFeature.h"

#include "battle/units/UnitSystem.h"
#include "battle/units/champions/ChampionAnimator.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

class ImproveCardsAppliedVisualSystem final : public UnitSystem {
public:
    INJECT(ImproveCardsAppliedVisualSystem(GameContext& game))
        : UnitSystem(game, M::AllOf(M::Champion, M::ChampionAnimator, M::CardsAppliedAmount, M::Improved)) {}

private:
    void Process(GameEntity& champion) override {
        // Cleared at once, so one improvement plays one effect.
        champion.SetImproved(false);
        // A champion's first card is the one that hires it.
        if (champion.CardsAppliedAmount() == 1)
            champion.ChampionAnimator().PlaySpawn();
        else
            champion.ChampionAnimator().PlayUpgrade();
    }
};

class CleanupTryCastSkillAbilitiesSystem final : public ICleanupSystem {
public:
    INJECT(CleanupTryCastSkillAbilitiesSystem(GameContext& game))
        : _requests(game.GetGroup(M::TryCreateSkillAbility)) {}

    // Requests live no longer than the step's cleanup, so a cast that was not served is dropped
    // and not retried.
    void Cleanup() override {
        for (GameEntity& request : _requests)
            request.Destroy();
    }

private:
    Group _requests;
};

class CleanupChampionDoubleClickedSystem final : public ICleanupSystem {
public:
    INJECT(CleanupChampionDoubleClickedSystem(GameContext& game))
        : _clicked(game.GetGroup(M::AllOf(M::Champion, M::DoubleSkillClick))) {}

    // Only the flag goes; the champion itself stays.
    void Cleanup() override {
        for (GameEntity& champion : _clicked)
            champion.SetDoubleSkillClick(false);
    }

private:
    Group _clicked;
};

// Watches for attack casts that are already processed, and asks the well to cast itself in answer.
class CastWellAbilityOnChampionAttackSystem final : public UnitSystem {
public:
    INJECT(CastWellAbilityOnChampionAttackSystem(GameContext& game))
        : UnitSystem(game, M::WellManaAbility),
          _attacks(game.GetGroup(M::AllOf(M::ChampionAttackAbilityCast, M::Processed))) {}

private:
    void Process(GameEntity& well) override {
        // The test is whether there are attacks, not how many: three in one step still make a
        // single request.
        if (!_attacks.IsEmpty())
            well.SetSelfCastRequest();
        // Set with or without an attack, so the well's ability counts as handled in each step.
        well.SetProcessed();
    }

    Group _attacks;
};

} // namespace

ChampionFeature::ChampionFeature(ISystemFactory& systems) {
    AddSystems<ImproveCardsAppliedVisualSystem, CleanupTryCastSkillAbilitiesSystem, CleanupChampionDoubleClickedSystem>(
        systems);
}

WellManaFeature::WellManaFeature(ISystemFactory& systems) {
    AddSystems<CastWellAbilityOnChampionAttackSystem>(systems);
}

} // namespace battle
