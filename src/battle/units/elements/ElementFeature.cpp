/*
 * Runs the element synergies from hire to display. At the start one element entity is created;
 * each newly added champion is then reported to the combinations checker under that element. On a
 * timer, the view system redraws counters and auras when the element is flagged, and refreshes
 * cooldowns regardless. The checker's map of hired champions is the shared state from which both
 * the counters and the auras are drawn.
 */
#include "battle/units/elements/ElementFeature.h"

#include "battle/frame/views/FxContainer.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/units/elements/ElementService.h"
#include "framework/systems/SystemFactory.h"
#include "framework/time/ITimeService.h"

namespace battle {
namespace {

using M = GameMatcher;

class SpawnElementSystem final : public IInitializeSystem {
public:
    INJECT(SpawnElementSystem(IElementFactory& elements)) : _elements(elements) {}

    void Initialize() override { _elements.CreateElement(); }

private:
    IElementFactory& _elements;
};

// Reacts to entities that gain the Champion flag, so each hire is reported when it happens and not
// in every step.
class ProcessElementCombinationSystem final : public ReactiveSystem {
public:
    INJECT(ProcessElementCombinationSystem(GameContext& game, ChampionCombinationsChecker& combinations))
        : ReactiveSystem(game, M::AllOf(M::Champion).Added()),
          _elements(game.GetGroup(M::Element)),
          _combinations(combinations) {}

private:
    // The unit id is read in Execute, so an entity without one must be dropped here.
    bool Filter(const GameEntity& entity) const override { return entity.IsChampion() && entity.HasUnitId(); }

    void Execute(const std::vector<GameEntity*>& champions) override {
        for (GameEntity& element : _elements) {
            for (const GameEntity* champion : champions)
                _combinations.NewChampionHired(element, champion->UnitId(), *champion);
        }
    }

    Group _elements;
    ChampionCombinationsChecker& _combinations;
};

class UpdateElementViewSystem final : public TimerExecuteSystem {
public:
    // The interval of 0.1 means about ten refreshes per second, enough for a cooldown display
    // without doing this work in every step.
    INJECT(UpdateElementViewSystem(GameContext& game, ITimeService& time, ElementService& service,
                                   ChampionCombinationsChecker& combinations))
        : TimerExecuteSystem(0.1f, time),
          _game(game),
          _elements(game.GetGroup(M::AllOf(M::Element, M::ElementView))),
          _service(service),
          _combinations(combinations) {}

private:
    static constexpr const char* FirstFxPath = "fx_synergy_1";
    static constexpr const char* SecondFxPath = "fx_synergy_2";
    static constexpr size_t FirstFxAmount = 2;
    static constexpr size_t SecondFxAmount = 3;

    void ExecuteOnInterval() override {
        for (GameEntity& element : _elements) {
            if (element.IsNeedUpdateView()) {
                // The flag is lowered before the redraw, so a request raised while redrawing is
                // kept for the next interval.
                element.SetNeedUpdateView(false);
                element.ElementView().SetupSynergyData(_service.GetSynergyCountersData());
                RefreshAuras();
            }
            ShowCooldowns(element);
        }
    }

    // Brings the auras in line with the number of hired champions of one element: one champion
    // gets none, two get the first effect, three or more get the second.
    void RefreshAuras() const {
        for (const auto& [element, championIds] : _combinations.HiredChampions()) {
            if (championIds.size() < FirstFxAmount)
                continue;
            for (const int id : championIds) {
                // The ids in the map are entity ids, not unit ids, and the champion may be gone by
                // now, so the lookup can come back null.
                const GameEntity* champion = _game.GetEntityWithId(id);
                if (!champion || !champion->HasFxContainer())
                    continue;
                FxContainer& fx = champion->FxContainer();
                // Both effects are released, because a champion may wear either from an earlier
                // refresh. Otherwise a group growing from two to three would show both auras at
                // once, and an unchanged group would gain a second copy.
                fx.UnregisterAndReleaseFx(FirstFxPath);
                fx.UnregisterAndReleaseFx(SecondFxPath);
                fx.SpawnAndRegister(championIds.size() < SecondFxAmount ? FirstFxPath : SecondFxPath);
            }
        }
    }

    // Passes on the share of the cooldown that is left: 3 seconds of 12 give 0.25, and 0 means
    // ready.
    void ShowCooldowns(const GameEntity& element) const {
        // Everything the element has produced comes back here, so the checks pick out the
        // abilities that belong to a synergy and have a cooldown running or set.
        for (const GameEntity& ability : _game.GetEntitiesWithProducerId(element.Id())) {
            if (ability.IsAbility() && ability.HasEffectGroup() && ability.HasCooldown() && ability.HasCooldownLeft())
                element.ElementView().SetupSynergyCooldown(ability.EffectGroup(),
                                                           ability.CooldownLeft() / ability.Cooldown());
        }
    }

    GameContext& _game;
    Group _elements;
    ElementService& _service;
    ChampionCombinationsChecker& _combinations;
};

} // namespace

ElementFeature::ElementFeature(ISystemFactory& systems) {
    AddSystems<SpawnElementSystem, ProcessElementCombinationSystem, UpdateElementViewSystem>(systems);
}

} // namespace battle
