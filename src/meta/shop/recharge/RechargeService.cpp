/*
 * Keeps one gift pinned in the saved progress and lets a real-money purchase earn it. The purchase
 * events drive it: the first pins a gift, the second makes it claimable and queues a window for
 * it. The window's presenter does the claiming, on the same saved data, after which the next
 * lookup moves on to another gift.
 */
#include "meta/shop/recharge/RechargeService.h"

#include "data/rewards/RewardFactory.h"
#include "data/unlocks/UnlocksFactory.h"
#include "framework/di/DiWrapper.h"
#include "meta/shop/purchases/PurchaseService.h"
#include "meta/shop/recharge/RechargeWindow.h"
#include "meta/shop/recharge/RechargesConfig.h"
#include "services/progress/PlayerProgress.h"
#include "ui/popups/PushWindowService.h"

namespace meta {
namespace {

// Shared by the regular push and the forced one.
constexpr const char* PushName = "RechargeWindow";

} // namespace

// Columns are read by position: id, title, description, rewards, unlock condition.
RechargeData RechargesConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row[0],
            .Title = row[1],
            .Descr = row[2],
            .Rewards = data::RewardFactory::CreateRewardList(row[3]),
            .Unlock = data::UnlocksFactory::ParseUnlock(row[4])};
}

RechargeService::RechargeService(RechargesConfig& config, PurchaseService& purchases,
                                 ui::PushWindowService& pushWindows, services::ISaveLoadService& saves)
    : _config(config), _pushWindowService(pushWindows), _saveData(saves.Progress().Recharges) {
    Listen(purchases.RealPurchaseStarted, [this] { SaveRechargeBeforeBuy(); });
    Listen(purchases.RealPurchaseSucceed, [this] { AllowRechargeClaiming(); });
    // Covers a gift that was earned earlier but not claimed: the saved state still says so, and
    // its window is queued again.
    TryAddRechargeClaimPush();
}

bool RechargeService::CanClaim() const {
    return _saveData.CanClaim();
}

// Not a plain getter: when nothing valid is pinned, it pins the gift that it returns. If A is
// claimed, B locked and C open, C is pinned, and it stays the active one even if B opens later.
const RechargeData* RechargeService::GetActiveRecharge() {
    if (_saveData.HasActiveRecharge()) {
        if (const RechargeData* pinned = _config.Find(_saveData.ActiveRecharge()))
            return pinned;
        // Its row has gone. If it was earned, the next gift is given in its place.
        _saveData.SetActiveRecharge("");
    }
    // Table order decides which gift comes first.
    for (const auto& [id, recharge] : _config.Data()) {
        if (!_saveData.IsClaimed(id) && !recharge.Unlock->IsLocked()) {
            _saveData.SetActiveRecharge(id);
            return &recharge;
        }
    }
    return nullptr;
}

// The condition goes through GetActiveRecharge, so merely asking whether to show the window can
// pin a gift.
ui::PushWindowDto RechargeService::CreatePushWindowDto() {
    return {PushName, [this] { return HasActiveRecharge(); }, [this] { ShowWindow(); }};
}

void RechargeService::ShowWindow() {
    const RechargeData* recharge = GetActiveRecharge();
    if (!recharge)
        return;
    // Created on the first show and reused until Dispose.
    if (!_presenter)
        _presenter = DiWrapper::Create<RechargeWindowPresenter>();
    _presenter->Show(*recharge);
}

void RechargeService::Dispose() {
    // The field is emptied first, so a second Dispose does nothing and a later ShowWindow creates
    // a new presenter.
    if (const auto presenter = std::exchange(_presenter, nullptr))
        presenter->Dispose();
}

/// Pins the gift before the purchase can open another, so that the player earns the one that was shown.
void RechargeService::SaveRechargeBeforeBuy() {
    GetActiveRecharge();
}

void RechargeService::AllowRechargeClaiming() {
    // A further purchase before the claim earns nothing more, and one made with no gift on offer
    // earns none.
    if (CanClaim() || !HasActiveRecharge())
        return;
    _saveData.AllowClaiming();
    TryAddRechargeClaimPush();
}

void RechargeService::TryAddRechargeClaimPush() {
    // Called at start-up and after a purchase, so it has to check for itself that there is
    // something to claim.
    if (!CanClaim())
        return;
    _pushWindowService.AddForcePush(PushName, [this] {
        // It may have been claimed through its button in the meantime.
        if (CanClaim())
            ShowWindow();
    });
}

} // namespace meta
