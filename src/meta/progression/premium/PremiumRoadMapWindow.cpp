/*
 * Sells the road map that follows the last completed one and shows its steps. TryShow opens the
 * window, hands the steps presenter and the road map's id to the core presenter, and lets
 * UpdateWindow fill in the button and the items. A purchase activates the road map in the
 * progress, saves it and runs UpdateWindow again. The steps presenter exists only once the window
 * has loaded, so HasRewardsToClaim and the push checks do without it.
 */
#include "meta/progression/premium/PremiumRoadMapWindow.h"

#include "data/constants/CommonConstantsConfig.h"
#include "engine/canvas/Layout.h"
#include "framework/di/DiWrapper.h"
#include "meta/progression/premium/ActivateWindows.h"
#include "meta/progression/premium/PremiumRoadmapSteps.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

REGISTER_COMPONENT(PremiumRoadMapWindow)

void PremiumRoadMapWindow::Init(IPremiumRoadmapWindowEventReceiver& receiver) {
    for (const auto& button : _backButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _buyButton->SetClickAction([&receiver] { receiver.BuyButtonAction(); });
}

void PremiumRoadMapWindow::SetupState(bool isBuyButtonActive, const data::PriceData& priceData,
                                      const std::string& lotId) {
    _buyButton->SetActive(isBuyButtonActive);
    _buyButton->Price().Setup(priceData, lotId);
}

void PremiumRoadMapWindow::ScrollTo(const SceneObject& step) {
    // The scroll target depends on item positions, which are not final for items that were just
    // created until the layout is rebuilt.
    RebuildLayout(Object());
    _scroll->ScrollTo(step);
}

PremiumRoadmapWindowPresenter::PremiumRoadmapWindowPresenter(services::ISaveLoadService& saves,
                                                             InAppLotsConfig& inAppLots, PurchaseService& purchases,
                                                             IPremiumRoadmapActivateWindowService& activateWindow,
                                                             RoadMapStepsConfig& steps,
                                                             data::CommonConstantsConfig& constants)
    : _saveLoadService(saves),
      _inAppLotsConfig(inAppLots),
      _purchaseService(purchases),
      _activateRoadmapService(activateWindow),
      _roadMapStepsConfig(steps),
      _constants(constants),
      _coreRoadmapPresenter(DiWrapper::Create<CoreRoadmapPresenter>()) {}

void PremiumRoadmapWindowPresenter::OnWindowLoaded(PremiumRoadMapWindow& window) {
    const StepClaimedCallback onStepClaimed = [this](const RoadMapStepData& step) {
        _coreRoadmapPresenter->OnStepClaimed(step);
    };
    // Needs the window's ContentRect, so it can't be made in the constructor. Claims travel back
    // through the callback to the core presenter, and HideRequired closes the window.
    _stepsCollectionPresenter =
        DiWrapper::Create<PremiumRoadmapStepsCollectionPresenter>(window.ContentRect, onStepClaimed);
    Listen(_stepsCollectionPresenter->HideRequired, [this] { OnCloseClicked(); });
    window.Init(*this);
}

ui::PushWindowDto PremiumRoadmapWindowPresenter::CreatePushWindowDto() {
    return {"PremiumRoadMapWindow", [this] { return CanPushWindow(); }, [this] { TryShow(); }};
}

bool PremiumRoadmapWindowPresenter::CanShowButtonOnMain() {
    return !_constants.MainButtonsExtraUnlocks().at(app::MainExtraButtonType::PremiumRoadmap)->IsLocked() &&
           !AreAllCompleted();
}

bool PremiumRoadmapWindowPresenter::CanPushWindow() {
    return CanShowButtonOnMain() && !RoadMaps().HasNotCompletedPaidRoadMap();
}

/// Asks about the road map that the window shows next, which is known before the window has ever been opened.
bool PremiumRoadmapWindowPresenter::HasRewardsToClaim() {
    if (AreAllCompleted())
        return false;
    const int roadMapId = NextRoadMapId();
    return RoadMaps().IsRoadMapBought(roadMapId) && _coreRoadmapPresenter->HasRewardsToClaim(roadMapId);
}

void PremiumRoadmapWindowPresenter::TryShow() {
    if (AreAllCompleted())
        return;
    Launch(Window().Show());
    // Window() has to come first, since loading the window creates the steps presenter
    // dereferenced here. UpdateWindow has to come after, as IsBought asks the core presenter for
    // its current road map.
    _coreRoadmapPresenter->Initialize(*_stepsCollectionPresenter, NextRoadMapId());
    UpdateWindow();
}

void PremiumRoadmapWindowPresenter::UpdateWindow() {
    Window().SetupState(!IsBought(), _inAppLotsConfig[LotId].Price, LotId);
    _coreRoadmapPresenter->SetupItems();
    // Comes after SetupItems, because the first unclaimed item is looked up among the views that
    // exist by then.
    Window().ScrollTo(_stepsCollectionPresenter->FirstUnclaimedItem());
}

Task<> PremiumRoadmapWindowPresenter::Buy() {
    // IsBought is tested first, so a road map already owned starts no payment. A purchase that
    // returns false leaves the progress untouched.
    if (IsBought() || !co_await _purchaseService.Purchase(LotId, _inAppLotsConfig[LotId].Price))
        co_return;
    _activateRoadmapService.Show();
    // The lot is the same for each road map, so the current id alone decides which one is
    // unlocked. This precedes the save, which would otherwise miss it, and UpdateWindow, which
    // turns the buy button off through IsBought.
    RoadMaps().ActivatePaidRoadMap(_coreRoadmapPresenter->CurrentRoadmapId());
    _saveLoadService.SaveProgress(services::SaveReason::PremiumRoadmapPurchased, LotId);
    UpdateWindow();
}

services::RoadMapsSaveData& PremiumRoadmapWindowPresenter::RoadMaps() const {
    return _saveLoadService.Progress().RoadMaps;
}

int PremiumRoadmapWindowPresenter::NextRoadMapId() const {
    // A last completed id of 2 gives 3, while zero or a negative id gives 1. The ids in the table
    // therefore have to run from 1 without gaps.
    return std::max(RoadMaps().LastCompletedRoadMapId(), 0) + 1;
}

/// Also true when the table has no paid road map at all.
bool PremiumRoadmapWindowPresenter::AreAllCompleted() const {
    const int next = NextRoadMapId();
    return std::ranges::none_of(_roadMapStepsConfig.Data(),
                                [next](const auto& row) { return row.second.RoadmapId >= next; });
}

bool PremiumRoadmapWindowPresenter::IsBought() const {
    return RoadMaps().IsRoadMapBought(_coreRoadmapPresenter->CurrentRoadmapId());
}

} // namespace meta
