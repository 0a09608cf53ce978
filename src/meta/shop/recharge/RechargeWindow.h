/*
 * Declares the gift window and its presenter, joined by a small receiver interface. The presenter
 * hands itself to the window once that is loaded, then fills it on each show, and taps come back
 * through the interface. Whether the gift can be claimed is taken from the saved progress, not
 * stored here.
 */
#pragma once

#include "meta/collection/units/UnitInfoCard.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class RewardClaimer;
}

namespace services {
class ISaveLoadService;
class RechargesSaveData;
} // namespace services

namespace meta {

class IBankWindowService;
class UnitInfoDataService;
struct RechargeData;

// Lets the window report taps without knowing the presenter.
class IRechargeWindowEventReceiver {
public:
    virtual ~IRechargeWindowEventReceiver() = default;

    virtual void OnCloseClicked() = 0;
    virtual void OnClaimClicked() = 0;
};

/// The gift that a purchase will earn, or has earned.
class RechargeWindow final : public ui::BaseWindow {
public:
    void Init(IRechargeWindowEventReceiver& receiver);
    // Needs at least one reward in `recharge`, as the first one fills the card.
    void Setup(const RechargeData& recharge, const UnitInfoData& unit, bool canClaim);

private:
    Ref<ui::ButtonListener> _closeButton;
    Ref<ui::ButtonListener> _fadeButton;
    Ref<ui::ButtonDefault> _claimButton;
    Ref<data::TextWrapper> _title;
    Ref<data::TextWrapper> _descr;
    Ref<UnitInfoCard> _unitInfoCard;
    // Active only while the gift can be claimed.
    Ref<SceneObject> _claimFx;

    FIELDS_WITH_BASE(BaseWindow, _closeButton, _fadeButton, _claimButton, _title, _descr, _unitInfoCard, _claimFx)
};

/// Leads to the bank until the gift is earned; from then on every button claims it.
class RechargeWindowPresenter final : public ui::BasePresenter<RechargeWindow>, public IRechargeWindowEventReceiver {
public:
    INJECT(RechargeWindowPresenter(services::ISaveLoadService& saves, IBankWindowService& bank,
                                   data::RewardClaimer& rewardClaimer, UnitInfoDataService& infoData));

    // Has to come before any claim, since it sets the gift that Claim gives.
    void Show(const RechargeData& recharge);
    void OnCloseClicked() override;
    void OnClaimClicked() override;

private:
    void OnWindowLoaded(RechargeWindow& window) override { window.Init(*this); }
    void Claim();

    services::RechargesSaveData& _saveData;
    IBankWindowService& _bankWindowService;
    data::RewardClaimer& _rewardClaimer;
    UnitInfoDataService& _infoDataService;
    // Not owned, and null until the first Show; Claim dereferences it without a check.
    const RechargeData* _recharge = nullptr;
};

} // namespace meta
