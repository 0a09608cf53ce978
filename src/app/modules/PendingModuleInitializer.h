#pragma once

#include "framework/di/DiWrapper.h"
#include "framework/di/ModuleInitializer.h"
#include "meta/shop/bank/IBankWindowService.h"

namespace app {

/// Stands in for the windows that are not built yet, so that the game boots without them. Each gives way to a real one.
class PendingModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override { RegisterIfMissing<meta::IBankWindowService, NoBankWindow>(); }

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
