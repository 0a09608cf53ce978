#pragma once

#include "framework/Prelude.h"

namespace services {
class ISaveLoadService;
class RechargesSaveData;
} // namespace services

namespace ui {
class PushWindowDto;
class PushWindowService;
} // namespace ui

namespace meta {

class PurchaseService;
class RechargesConfig;
class RechargeWindowPresenter;
struct RechargeData;

/// Offers one gift at a time, which any real-money purchase earns.
class RechargeService final : public Owner, public IDisposable {
public:
    INJECT(RechargeService(RechargesConfig& config, PurchaseService& purchases, ui::PushWindowService& pushWindows,
                           services::ISaveLoadService& saves));

    bool CanClaim() const;
    bool HasActiveRecharge() { return GetActiveRecharge() != nullptr; }
    /// Null when none is left or open. The one that it finds stays on offer until it is claimed.
    const RechargeData* GetActiveRecharge();

    ui::PushWindowDto CreatePushWindowDto();
    void ShowWindow();
    void Dispose() override;

private:
    void SaveRechargeBeforeBuy();
    void AllowRechargeClaiming();
    void TryAddRechargeClaimPush();

    RechargesConfig& _config;
    ui::PushWindowService& _pushWindowService;
    services::RechargesSaveData& _saveData;
    std::shared_ptr<RechargeWindowPresenter> _presenter;
};

} // namespace meta
