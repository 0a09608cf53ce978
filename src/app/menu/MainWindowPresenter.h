/*
 * Declares the object that joins the main menu window to the services behind it. It is at once the
 * presenter of the window, the service through which the menu is shown, and the receiver of the
 * window's events, so calls from outside and clicks from inside meet in one place. The services
 * come through the constructor, while the smaller presenters are held as shared pointers that the
 * constructor is not given. Work that takes time is declared as tasks, so that a caller can await
 * it.
 */
#pragma once

#include "app/menu/IMainWindowService.h"
#include "app/menu/MainWindow.h"
#include "ui/windows/BasePresenter.h"

namespace framework {
class IGameStateMachine;
}
namespace ui {
class InputBlocker;
class PushWindowService;
class TutorialService;
} // namespace ui
namespace battle {
class BattleLifetimeAnalyzer;
}

namespace meta {
class CustomDailyRewardButtonPresenter;
class PromoActionService;
} // namespace meta

namespace app {

class BattleLevelSelectorPresenter;
class ICheatsWindowService;
class MainButtonsPresenter;
class OfferButtonsCollectionPresenter;
class WorldService;

/// Runs the main menu: ties its smaller presenters together, follows the world, and starts battles.
class MainWindowPresenter final : public ui::BasePresenter<MainWindow>,
                                  public IMainWindowService,
                                  public IMainWindowEventReceiver {
public:
    INJECT(MainWindowPresenter(IGameStateMachine& stateMachine, ICheatsWindowService& cheatsWindow,
                               WorldService& worlds, battle::BattleLifetimeAnalyzer& battleAnalyzer,
                               ui::InputBlocker& inputBlocker, meta::PromoActionService& promoActions,
                               ui::PushWindowService& pushWindows, ui::TutorialService& tutorials));

    void Show() override;
    void ShowAfterBattle() override;

    void OnWindowFocusing() override;
    void OnWindowFocused() override;
    void OnCheatsClicked() override;
    void OnButtonClicked(MainBottomButtonType buttonType, SceneObject& button) override;

private:
    void OnWindowLoaded(MainWindow& window) override;
    void OnDisposed() override;
    void OnButtonInit(MainBottomButtonType type, SceneObject& button);
    void OnWorldChangeEvent(WorldType world);

    // Returns nothing to await, unlike EnterBattle, so a caller can't tell from it when the battle
    // has been entered.
    void StartBattle();
    Task<> EnterBattle();
    Task<> CelebrateStars(int oldStarsCount, int newStarsCount);

    // The services are held by reference: none can be null or replaced, and each must outlive this
    // presenter.
    IGameStateMachine& _stateMachine;
    ICheatsWindowService& _cheatsWindow;
    WorldService& _worlds;
    battle::BattleLifetimeAnalyzer& _battleAnalyzer;
    ui::InputBlocker& _inputBlocker;
    meta::PromoActionService& _promoActions;
    ui::PushWindowService& _pushWindows;
    ui::TutorialService& _tutorials;

    // These pointers start out null, so none may be dereferenced before it has been assigned.
    std::shared_ptr<MainButtonsPresenter> _buttons;
    std::shared_ptr<BattleButtonPresenter> _battleButton;
    // Reports a newly focused level and claimed star chests through its events.
    std::shared_ptr<BattleLevelSelectorPresenter> _levelSelector;
    std::shared_ptr<OfferButtonsCollectionPresenter> _offerButtons;
    std::shared_ptr<AllVictoryChestsClaimerPresenter> _chestsClaimer;
    std::shared_ptr<FastRaidButtonPresenter> _fastRaidButton;
    std::shared_ptr<meta::BattlePassButtonPresenter> _battlePassButton;
    std::shared_ptr<meta::CustomDailyRewardButtonPresenter> _noviceRewardButton;
};

} // namespace app
