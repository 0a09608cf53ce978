/*
 * Declares the two states that carry a battle from the request to its end. The first takes the
 * parameters, does all its work in one call of Enter and moves on to the second by itself. The
 * second stays active and works through its update callbacks until the state is left. A battle is
 * therefore started by entering the first state; entering the loop directly would skip the setup
 * and keep what the last battle left behind.
 */
#pragma once

#include "framework/Prelude.h"
#include "framework/states/EnterBattleParams.h"
#include "framework/states/States.h"

namespace framework {
class FixedTickableService;
class IGameStateMachine;
class ISystemFactory;
class TickableService;
} // namespace framework
namespace meta {
class ChampionBattleSlotCollectionService;
class QuestTaskTracker;
} // namespace meta
namespace services {
class ISaveLoadService;
}
namespace ui {
class InputBlocker;
}

namespace battle {

class BattleFixedUpdateFeature;
class BattleLifetimeAnalyzer;
class BattleUpdateFeature;
class BattlefieldService;
class ChampionCombinationsChecker;
class GameContext;
class IBattleCardsGenerator;
class IBattleCardsWindowService;
class IBattleWindowService;
class IChampionBattleClickHandler;
class ITurretBattleClickHandler;
class SummonContainer;
class TurretSlotCollectionService;

/// Dresses the battlefield, resets what the last battle left in the services, and starts the loop.
class EnterBattleState final : public SimplePayloadState<EnterBattleParams> {
public:
    /// Blocks input until the battle window has shown.
    static constexpr const char* StartBattleBlocker = "StartBattleBlocker";

    // The state keeps plain references and owns none of these services, so they must outlive it.
    // The initializers follow the order of the fields below, which is the order in which C++ sets
    // them.
    INJECT(EnterBattleState(
        IGameStateMachine& states, IBattleWindowService& battleWindow,
        meta::ChampionBattleSlotCollectionService& championSlots, IChampionBattleClickHandler& championClicks,
        TurretSlotCollectionService& turretSlots, ITurretBattleClickHandler& turretClicks,
        services::ISaveLoadService& saves, BattlefieldService& battlefield, meta::QuestTaskTracker& quests,
        BattleLifetimeAnalyzer& battle, IBattleCardsGenerator& cards, IBattleCardsWindowService& cardsWindow,
        ui::InputBlocker& inputBlocker, SummonContainer& summons, ChampionCombinationsChecker& combinations,
        TickableService& ticks, FixedTickableService& fixedTicks))
        : _states(states),
          _battleWindow(battleWindow),
          _championSlots(championSlots),
          _championClicks(championClicks),
          _turretSlots(turretSlots),
          _turretClicks(turretClicks),
          _saves(saves),
          _battlefield(battlefield),
          _quests(quests),
          _battle(battle),
          _cards(cards),
          _cardsWindow(cardsWindow),
          _inputBlocker(inputBlocker),
          _summons(summons),
          _combinations(combinations),
          _ticks(ticks),
          _fixedTicks(fixedTicks) {}

    // Calls the helpers below in an order that differs from their declaration: battlefield,
    // window, announcement, services, record. Some of them rely on the steps before them.
    void Enter(EnterBattleParams params) override;

private:
    void SetupBattlefield(int level);
    void Announce(int level);
    void ResetServices();
    void RecordStart(int level);
    // Returns without waiting for the window. The rest happens in a callback that holds on to the
    // blocker and the cards window only.
    void ShowWindow();

    IGameStateMachine& _states;
    IBattleWindowService& _battleWindow;
    meta::ChampionBattleSlotCollectionService& _championSlots;
    IChampionBattleClickHandler& _championClicks;
    TurretSlotCollectionService& _turretSlots;
    ITurretBattleClickHandler& _turretClicks;
    services::ISaveLoadService& _saves;
    BattlefieldService& _battlefield;
    meta::QuestTaskTracker& _quests;
    BattleLifetimeAnalyzer& _battle;
    IBattleCardsGenerator& _cards;
    IBattleCardsWindowService& _cardsWindow;
    ui::InputBlocker& _inputBlocker;
    SummonContainer& _summons;
    ChampionCombinationsChecker& _combinations;
    TickableService& _ticks;
    FixedTickableService& _fixedTicks;
};

/// Runs the battle's systems. No entity outlives it.
class BattleLoopState final : public EndOfFrameExitState {
public:
    INJECT(BattleLoopState(GameContext& game, ISystemFactory& systems)) : _game(game), _systems(systems) {}

    // Looks at the type of the active state only, not at whether the features have been created.
    static bool IsActiveIn(const IGameStateMachine& states);

    void Enter() override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    // Undoes Enter: it takes down both features and marks all entities as destructed. Entering
    // again builds new features.
    void ExitOnEndOfFrame() override;

    GameContext& _game;
    ISystemFactory& _systems;
    // Both pointers are filled in Enter and emptied on exit. There are two because frame updates
    // and fixed steps tick separately.
    std::shared_ptr<BattleUpdateFeature> _updateFeature;
    std::shared_ptr<BattleFixedUpdateFeature> _fixedUpdateFeature;
};

} // namespace battle
