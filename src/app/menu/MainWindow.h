/*
 * Declares the main menu's view and the interface through which it reports back. The view holds
 * scene references and simple setters, and leaves decisions to the receiver: clicks and focus
 * changes go out through it, and the presenters answer by calling the setters.
 */
#pragma once

#include "app/menu/MainButtonTypes.h"
#include "app/menu/buttons/BattleButton.h"
#include "app/menu/buttons/FastRaidButton.h"
#include "app/menu/chests/AllVictoryChestsClaimer.h"
#include "app/menu/levels/BattleLevelSelectorView.h"
#include "app/world/WorldType.h"
#include "meta/progression/battlepass/BattlePassButton.h"
#include "ui/widgets/TimerWidget.h"
#include "ui/windows/BaseWindow.h"

namespace app {

// Implemented by the window's presenter, which keeps the view free of any knowledge of the
// services.
class IMainWindowEventReceiver {
public:
    virtual ~IMainWindowEventReceiver() = default;

    virtual void OnWindowFocusing() = 0;
    virtual void OnWindowFocused() = 0;
    virtual void OnCheatsClicked() = 0;
    virtual void OnButtonClicked(MainBottomButtonType buttonType, SceneObject& button) = 0;
};

/// The menu between battles, laid over the castle or the city.
class MainWindow final : public ui::BaseWindow {
public:
    using ButtonInitAction = std::function<void(MainBottomButtonType, SceneObject&)>;

    // Must run before the window gains focus, because the focus handlers use the receiver without
    // a null check. Calls `onButtonInit` once for each button, during the call itself.
    void Init(IMainWindowEventReceiver& receiver, const ButtonInitAction& onButtonInit);
    void UpdateWindow(WorldType world);

    void ShowCheatsButton(bool isShown) { CheatsButton->Object().SetActive(isShown); }
    // This and the other setters that take a type look the button up with `at`, so the type needs
    // an entry in `_buttons`.
    void SetButtonActive(MainBottomButtonType type, bool isActive) { _buttons.at(type)->SetActive(isActive); }
    void SetButtonLocked(MainBottomButtonType type, bool isLocked) { _buttons.at(type)->SetLocked(isLocked); }
    void SetPimpActive(MainBottomButtonType type, bool isActive) { _buttons.at(type)->SetPimpActive(isActive); }
    void SetButtonText(MainBottomButtonType type, std::string key) { _buttons.at(type)->Localize(std::move(key)); }
    // Takes no type, as there is one marker for the whole window; a second feature with HasNews
    // would overwrite the first one's state.
    void SetNewRunePimpActive(bool isActive) { _hasNewRunesPimp->SetActive(isActive); }

    std::string ShowSound() const override { return {}; }
    void OnFocusing() override { _eventReceiver->OnWindowFocusing(); }
    void OnFocused() override { _eventReceiver->OnWindowFocused(); }

    Ref<ui::ButtonListener> CheatsButton;
    // Several fields here bear the name of their own type, which hides the type inside the class,
    // hence the namespace in front of it.
    Ref<app::BattleButtonView> BattleButtonView;
    Ref<app::BattleLevelSelectorView> BattleLevelSelectorView;
    Ref<SceneObject> OfferButtonsContainer;
    Ref<app::AllVictoryChestsClaimerView> AllVictoryChestsClaimerView;
    Ref<app::FastRaidButtonView> FastRaidButtonView;
    Ref<meta::BattlePassButtonView> BattlePassButtonView;
    Ref<ui::ButtonDefault> CustomDailyRewardButton;
    Ref<ui::TimerWidget> CustomDailyRewardTimer;

private:
    Ref<SceneObject> _hasNewRunesPimp;
    OrderedMap<MainBottomButtonType, Ref<ui::ButtonDefault>> _buttons;
    Ref<SceneObject> _castleBg;
    Ref<SceneObject> _castleBottomPanel;
    Ref<SceneObject> _cityBottomPanel;
    // Not owned, and null until Init.
    IMainWindowEventReceiver* _eventReceiver = nullptr;

    // Names the scene-bound fields. The receiver is left out, since Init sets it at run time.
    FIELDS_WITH_BASE(BaseWindow, CheatsButton, BattleButtonView, BattleLevelSelectorView, OfferButtonsContainer,
                     AllVictoryChestsClaimerView, FastRaidButtonView, BattlePassButtonView, CustomDailyRewardButton,
                     CustomDailyRewardTimer, _hasNewRunesPimp, _buttons, _castleBg, _castleBottomPanel,
                     _cityBottomPanel)
};

} // namespace app
