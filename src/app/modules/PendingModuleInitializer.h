#pragma once

#include "framework/di/DiWrapper.h"
#include "framework/di/ModuleInitializer.h"
#include "meta/progression/battlepass/IPremiumPassWindowService.h"
#include "meta/progression/chests/IChestOpenWindowService.h"
#include "ui/popups/PushWindowQueue.h"

namespace app {

/// Stands in for the windows that are not built yet, so that the game boots without them. Each gives way to a real one.
class PendingModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override {
        RegisterIfMissing<meta::IChestOpenWindowService, NoChestWindow>();
        RegisterIfMissing<meta::IPremiumPassWindowService, NoPassWindow>();
    }

    struct NoChestWindow final : meta::IChestOpenWindowService {
        void Show(meta::ChestTypes, const data::RewardList&, int) override {}
        void Show(std::vector<meta::ChestRewards>) override {}
    };
    struct NoPassWindow final : meta::IPremiumPassWindowService {
        ui::PushWindowDto CreatePushWindowDto() override {
            // The condition answers false every time, so the empty action beside it is not meant
            // to be called.
            return {"", [] { return false; }, {}};
        }
        data::RewardData BpPremiumReward() const override {
            return {1, data::CustomReward{data::CustomRewardType::BpPremium}};
        }
        // Reports that nothing was bought, without opening a window.
        Task<bool> ShowAndBuy() override { co_return false; }
    };

private:
    template <class Service, class StandIn>
    void RegisterIfMissing() {
        // Keeps an earlier registration of the service instead of adding a second one over it.
        if (!DiWrapper::Resolver().CanResolve<Service>())
            Register<Service, StandIn>();
    }
};

} // namespace app
