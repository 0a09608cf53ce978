/*
 * Declares the two halves of the reward announcement: a service that other code calls through its
 * interface, and a presenter that owns the dealings with the window. The service hands its list to
 * the presenter, and the window reports the close click back to the presenter through the receiver
 * interface. Both keep references to what they are given, so those objects must outlive them.
 */
#pragma once

#include "ui/rewards/ClaimRewardWindow.h"
#include "ui/rewards/IClaimRewardWindowService.h"
#include "ui/windows/BasePresenter.h"

namespace meta {
class INewUnitWindowService;
class UnitInfoDataService;
} // namespace meta

namespace ui {

class InputBlocker;
class PushWindowService;

/// Shows received rewards above every other window, and keeps pop-ups away meanwhile.
class ClaimRewardWindowPresenter final : public BasePresenter<ClaimRewardWindow>,
                                         public IClaimRewardWindowEventReceiver {
public:
    static constexpr const char* DefaultTitle = "#default_claim_reward_title";
    // Names the presenter's block both in the input blocker and in the push service, so adding and
    // removing must use the same key.
    static constexpr const char* BlockKey = "ClaimRewardWindow";

    INJECT(ClaimRewardWindowPresenter(InputBlocker& inputBlocker, PushWindowService& pushWindowService));

    void Show(const data::RewardList& rewards, const std::optional<std::string>& customTitle);
    void OnCloseClicked() override { Launch(Close()); }

private:
    void OnWindowLoaded(ClaimRewardWindow& window) override { window.Init(*this); }
    Task<> BlockInput();
    Task<> Close();

    InputBlocker& _inputBlocker;
    PushWindowService& _pushWindowService;
};

/// Announces received rewards: first a unit that is new to the player, then all of them.
class ClaimRewardWindowService final : public Owner, public IClaimRewardWindowService {
public:
    INJECT(ClaimRewardWindowService(ClaimRewardWindowPresenter& presenter, meta::INewUnitWindowService& newUnitWindow,
                                    meta::UnitInfoDataService& unitInfoData));

    void Show(const data::RewardList& rewards, const std::optional<std::string>& customTitle = {}) override;

private:
    // Takes its arguments by value because the task may still wait for the unit's window after the
    // caller's list is gone.
    Task<> ShowAsync(data::RewardList rewards, std::optional<std::string> customTitle);

    ClaimRewardWindowPresenter& _presenter;
    meta::INewUnitWindowService& _newUnitWindow;
    meta::UnitInfoDataService& _unitInfoData;
};

} // namespace ui
