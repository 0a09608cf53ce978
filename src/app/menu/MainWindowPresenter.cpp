/*
 * Runs the main menu: it creates a presenter for each part of the window, refreshes them when the
 * menu is shown, focused or moved to another world, and leads into a battle. The parts do not know
 * each other, so their events are joined here. OnWindowLoaded has to come before the other
 * handlers, as they use the part presenters without checking them.
 */
#include "app/menu/MainWindowPresenter.h"

#include "app/cheats/ICheatsWindowService.h"
#include "app/environments/BattleEnvironments.h"
#include "app/menu/MainButtonsPresenter.h"
#include "app/menu/buttons/OfferButtons.h"
#include "app/menu/levels/BattleLevelSelectorPresenter.h"
#include "app/world/WorldService.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/states/BattleStates.h"
#include "framework/states/EnterBattleParams.h"
#include "framework/states/GameStateMachine.h"
#include "framework/time/DebugUtils.h"
#include "meta/progression/daily/CustomDailyRewardButtonPresenter.h"
#include "meta/shop/promotions/PromoActionService.h"
#include "ui/input/InputBlocker.h"
#include "ui/popups/PushWindowService.h"
#include "ui/tutorial/TutorialService.h"

namespace app {
namespace {

// Adding and removing the blocker must use the same key.
constexpr const char* StarsBlockKey = "AnimateReadyStars";

} // namespace

MainWindowPresenter::MainWindowPresenter(IGameStateMachine& stateMachine, ICheatsWindowService& cheatsWindow,
                                         WorldService& worlds, battle::BattleLifetimeAnalyzer& battleAnalyzer,
                                         ui::InputBlocker& inputBlocker, meta::PromoActionService& promoActions,
                                         ui::PushWindowService& pushWindows, ui::TutorialService& tutorials)
    : _stateMachine(stateMachine),
      _cheatsWindow(cheatsWindow),
      _worlds(worlds),
      _battleAnalyzer(battleAnalyzer),
      _inputBlocker(inputBlocker),
      _promoActions(promoActions),
      _pushWindows(pushWindows),
      _tutorials(tutorials) {}

void MainWindowPresenter::OnWindowLoaded(MainWindow& window) {
    // Init calls OnButtonInit straight away, before any part presenter exists, so that handler may
    // use only the injected services.
    window.Init(*this, [this](MainBottomButtonType type, SceneObject& button) { OnButtonInit(type, button); });
    window.ShowCheatsButton(DebugUtils::IsDebug());
    _buttons = DiWrapper::Create<MainButtonsPresenter>(window, *DiWrapper::Create<MainButtonFeatures>());

    _battleButton = DiWrapper::Create<BattleButtonPresenter>(window.BattleButtonView);
    _battleButton->Init();
    // The battle starts on the event that the price was spent, not on the click itself.
    Listen(_battleButton->BattlePriceSpent, [this] { StartBattle(); });

    _levelSelector = DiWrapper::Create<BattleLevelSelectorPresenter>(window.BattleLevelSelectorView);
    _levelSelector->Init();
    Listen(_levelSelector->FocusedBattleLevelChanged,
           [this] { _battleButton->SetIsAvailableVisual(_levelSelector->IsFocusedLevelAvailable()); });
    // The lambda reads the member when the event fires, which is why it can name a presenter that
    // is created only further down.
    Listen(_levelSelector->StarChestsClaimed, [this] { _chestsClaimer->UpdateView(); });

    _offerButtons = DiWrapper::Create<OfferButtonsCollectionPresenter>(window.OfferButtonsContainer);

    _chestsClaimer = DiWrapper::Create<AllVictoryChestsClaimerPresenter>(window.AllVictoryChestsClaimerView);
    // The counterpart of the link above: chests claimed in either place refresh the other one.
    Listen(_chestsClaimer->OnClaimed, [this] { _levelSelector->UpdateVisuals(); });

    _fastRaidButton = DiWrapper::Create<FastRaidButtonPresenter>(window.FastRaidButtonView);
    _battlePassButton = DiWrapper::Create<meta::BattlePassButtonPresenter>(window.BattlePassButtonView);
    _noviceRewardButton = DiWrapper::Create<meta::CustomDailyRewardButtonPresenter>(window.CustomDailyRewardButton,
                                                                                    window.CustomDailyRewardTimer);

    Listen(_worlds.OnWorldChange, [this](WorldType world) { OnWorldChangeEvent(world); });
}

// Releases the parts in the reverse order of their creation, so a later part never outlives an
// earlier one. A new part belongs in both lists.
void MainWindowPresenter::OnDisposed() {
    _noviceRewardButton.reset();
    _battlePassButton.reset();
    _fastRaidButton.reset();
    _chestsClaimer.reset();
    _offerButtons.reset();
    _levelSelector.reset();
    _battleButton.reset();
    _buttons.reset();
}

void MainWindowPresenter::OnButtonInit(MainBottomButtonType type, SceneObject& button) {
    // The key is made from the window's type name and the button type, so a change to either
    // changes the target that tutorials look for.
    _tutorials.TargetObjectFinder.AddDynamicTarget(fmt::format("%{0}_{1}%", TypeName<MainWindow>(), type), button);
}

// The full refresh, and the only place here that applies the unlock tables again. The showing is
// launched rather than awaited, so the parts are updated without waiting for it to finish.
void MainWindowPresenter::Show() {
    Launch(Window().Show(true, true));
    _promoActions.CheckActionsRefresh();
    _offerButtons->UpdateButtons();
    _chestsClaimer->UpdateView();
    _buttons->UpdateAll();
    _levelSelector->UpdateVisuals();
    _fastRaidButton->UpdateView();
    _battlePassButton->UpdateView();
    _noviceRewardButton->UpdateView();
}

void MainWindowPresenter::ShowAfterBattle() {
    Show();
    // The menu is open by now in any case; only a won battle goes on to the stars.
    if (_battleAnalyzer.BattleResult != battle::BattleResult::Win)
        return;
    const int oldStarsCount = _battleAnalyzer.GetClaimedChestsCount();
    const int newStarsCount = _battleAnalyzer.GetNewStarsCount();
    // Counts of 3 and 5 animate from 3 to 5, while 3 and 3, or 3 and 0, leave the menu as it is.
    if (newStarsCount != 0 && newStarsCount != oldStarsCount)
        Launch(CelebrateStars(oldStarsCount, newStarsCount));
}

Task<> MainWindowPresenter::CelebrateStars(int oldStarsCount, int newStarsCount) {
    // Input stays blocked during the animation and the swipe, so the player cannot move the level
    // list in the middle of them.
    _inputBlocker.AddBlocker(StarsBlockKey);
    try {
        co_await _levelSelector->AnimateReadyStars(oldStarsCount, newStarsCount);
        co_await _levelSelector->TrySwipeToNextLevel();
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& exception) {
        // A failed animation is only logged, so that control still reaches the removal of the
        // blocker below.
        Log::Exception(exception);
    }
    _inputBlocker.RemoveBlocker(StarsBlockKey);
}

// A lighter refresh than Show, for coming back from another window. It covers what may have
// changed there: offers, the battle pass and the features' own rules.
void MainWindowPresenter::OnWindowFocusing() {
    _offerButtons->UpdateButtons();
    // The premium pass may have been bought in the bank or in a pop-up.
    _battlePassButton->UpdateView();
    _buttons->UpdateByOwnRules();
}

void MainWindowPresenter::OnWindowFocused() {
    // Tried each time the window has gained focus, so closing one pop-up can lead to the next.
    _pushWindows.TryShowNextPush(ui::PushWindowService::MainWindow);
}

void MainWindowPresenter::OnCheatsClicked() {
    _cheatsWindow.Show();
}

void MainWindowPresenter::OnButtonClicked(MainBottomButtonType buttonType, SceneObject& button) {
    _buttons->OnClicked(buttonType, button);
}

// The battle controls belong to the castle and are hidden in every other world.
void MainWindowPresenter::OnWorldChangeEvent(WorldType world) {
    const bool isCastle = world == WorldType::Castle;
    Window().UpdateWindow(world);
    _battleButton->SetViewActive(isCastle);
    _levelSelector->SetViewActive(isCastle);
    _chestsClaimer->SetViewActive(isCastle);
    _fastRaidButton->SetVisible(isCastle);
    _noviceRewardButton->SetViewActive(isCastle);
    // Build and RewardForAds depend on the current world, so their visibility has to be worked out
    // again.
    _buttons->UpdateByOwnRules();
}

// Hiding the window and entering the battle are both launched, so neither waits for the other
// here.
void MainWindowPresenter::StartBattle() {
    Launch(Window().Hide());
    Launch(EnterBattle());
}

Task<> MainWindowPresenter::EnterBattle() {
    // Read before any wait: a list that is still gliding could otherwise move on to a locked level.
    const int level = _levelSelector->FocusedBattleLevel();
    // Holds the list at the level just read, so that what is shown matches the level that is
    // entered.
    _levelSelector->StopAtFocusedLevel();
    // Coming from the city, the change to the castle is finished before the battle module is
    // loaded.
    if (_worlds.CurrentWorldType() == WorldType::City)
        co_await _worlds.ChangeWorld(WorldType::Castle, true);
    co_await TdBattleEnvironmentSwitcher::LoadReleaseModule();
    // Entered last, once both waits are over; an exception in either of them means that the battle
    // state is not entered.
    _stateMachine.Enter<battle::EnterBattleState>(ToEnterBattleParams(level));
}

} // namespace app
