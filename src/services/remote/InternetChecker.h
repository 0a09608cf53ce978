#pragma once

#include "engine/platform/Settings.h"
#include "framework/Prelude.h"

namespace framework {
class ITimeService;
}
namespace ui {
class InfoPushService;
}

namespace services {

/// Decides whether the internet can be reached by asking known endpoints, the one that answered last time first.
class InternetChecker final : public Owner {
public:
    static constexpr const char* UrlIndexPrefsKey = "InternetChecker.SuccessfulUrlIndex";

    INJECT(InternetChecker(ITimeService& timeService, ui::InfoPushService& infoPushService));

    /// Completes only once a probe has succeeded, showing the no-internet pop-up after each that fails.
    Task<> WaitForInternetAndPushError();
    /// Without `forceCheck` a recent result is reused. A caller that arrives during a probe shares its result.
    Task<bool> CheckConnection(bool forceCheck);

    bool IsConnected() const { return _isConnected; }
    bool IsPinging() const { return _isPinging; }

private:
    Task<> Probe();
    Task<bool> TryToPingCycle();
    /// Moves on to the next endpoint when this one fails.
    Task<bool> TryToPing();

    ITimeService& _timeService;
    ui::InfoPushService& _infoPushService;
    std::vector<ConnectivityEndpoint> _connectivityEndpoints;
    int _currentUrlIndex = 0;
    DateTime _lastPingTime;
    bool _isConnected = false;
    bool _isPinging = false;
};

} // namespace services
