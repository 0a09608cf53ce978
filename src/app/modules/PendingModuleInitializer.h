#pragma once

#include "app/menu/IMainWindowService.h"
#include "app/settings/ISettingsWindowService.h"
#include "framework/di/DiWrapper.h"
#include "framework/di/ModuleInitializer.h"
#include "meta/shop/bank/IBankWindowService.h"

namespace app {

/// Stands in for the windows that are not built yet, so that the game boots without them. Each gives way to a real one.
class PendingModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override {
        RegisterIfMissing<IMainWindowService, NoMainWindow>();
        RegisterIfMissing<ISettingsWindowService, NoSettingsWindow>();
        RegisterIfMissing<meta::IBankWindowService, NoBankWindow>();
    }

    struct NoMainWindow final : IMainWindowService {
        void Show() override {}
        void ShowAfterBattle() override {}
    };
    struct NoSettingsWindow final : ISettingsWindowService {
        void Show() override {}
    };
    struct NoBankWindow final : meta::IBankWindowService {
        bool NeedShowPimp() override { return false; }
        void Show(meta::BankPageType, const std::optional<std::string>&) override {}
    };

private:
    template <class Service, class StandIn>
    void RegisterIfMissing() {
        if (!DiWrapper::Resolver().CanResolve<Service>())
            Register<Service, StandIn>();
    }
};

} // namespace app
