/*
 * Splits the paid road map screen into a window that only displays and a presenter that decides.
 * The window passes its clicks to the receiver interface, which the presenter implements, and the
 * presenter sends the price, the button state and the scroll target back to the window. Callers
 * outside use the presenter through IPremiumRoadmapWindowService.
 */
#pragma once

#include "engine/canvas/ScrollView.h"
#include "meta/progression/roadmap/IPremiumRoadmapWindowService.h"
#include "ui/buttons/ButtonPrice.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class CommonConstantsConfig;
}

namespace services {
class ISaveLoadService;
class RoadMapsSaveData;
} // namespace services

namespace meta {

class CoreRoadmapPresenter;
class InAppLotsConfig;
class IPremiumRoadmapActivateWindowService;
class PremiumRoadmapStepsCollectionPresenter;
class PurchaseService;
class RoadMapStepsConfig;

class IPremiumRoadmapWindowEventReceiver {
public:
    virtual ~IPremiumRoadmapWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void BuyButtonAction() = 0;
};

/// The steps of one paid road map, and the button that buys it.
class PremiumRoadMapWindow final : public ui::BaseWindow {
public:
    // The click actions keep a reference to the receiver, so it must outlive them.
    void Init(IPremiumRoadmapWindowEventReceiver& receiver);
    void SetupState(bool isBuyButtonActive, const data::PriceData& priceData, const std::string& lotId);
    void ScrollTo(const SceneObject& step);

    // Public because the presenter passes it to the steps presenter, which places the items with
    // it.
    Ref<SceneObject> ContentRect;

private:
    Ref<ScrollView> _scroll;
    std::vector<Ref<ui::ButtonDefault>> _backButtons;
    Ref<ui::ButtonPrice> _buyButton;

    FIELDS_WITH_BASE(BaseWindow, ContentRect, _scroll, _backButtons, _buyButton)
};

/// Shows and sells the paid road maps, one after the other.
class PremiumRoadmapWindowPresenter final : public ui::BasePresenter<PremiumRoadMapWindow>,
                                            public IPremiumRoadmapWindowService,
                                            public IPremiumRoadmapWindowEventReceiver {
public:
    /// The one lot through which each of them is bought.
    static constexpr const char* LotId = "roadmap_1";

    INJECT(PremiumRoadmapWindowPresenter(services::ISaveLoadService& saves, InAppLotsConfig& inAppLots,
                                         PurchaseService& purchases,
                                         IPremiumRoadmapActivateWindowService& activateWindow,
                                         RoadMapStepsConfig& steps, data::CommonConstantsConfig& constants));

    ui::PushWindowDto CreatePushWindowDto() override;
    bool CanShowButtonOnMain() override;
    void TryShow() override;
    bool HasRewardsToClaim() override;

    // Also the answer to HideRequired, so the window closes the same way by button and after the
    // road map is completed.
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void BuyButtonAction() override { Launch(Buy()); }

private:
    void OnWindowLoaded(PremiumRoadMapWindow& window) override;
    services::RoadMapsSaveData& RoadMaps() const;
    // The id after the last completed one, never below 1.
    int NextRoadMapId() const;
    bool AreAllCompleted() const;
    // Asks about the road map on display, so it has a meaning only after TryShow has initialized
    // the core presenter.
    bool IsBought() const;
    bool CanPushWindow();
    void UpdateWindow();
    Task<> Buy();

    services::ISaveLoadService& _saveLoadService;
    InAppLotsConfig& _inAppLotsConfig;
    PurchaseService& _purchaseService;
    IPremiumRoadmapActivateWindowService& _activateRoadmapService;
    RoadMapStepsConfig& _roadMapStepsConfig;
    data::CommonConstantsConfig& _constants;
    std::shared_ptr<CoreRoadmapPresenter> _coreRoadmapPresenter;
    // Null until OnWindowLoaded has run.
    std::shared_ptr<PremiumRoadmapStepsCollectionPresenter> _stepsCollectionPresenter;
};

} // namespace meta
