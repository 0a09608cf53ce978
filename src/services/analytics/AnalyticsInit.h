#pragma once

#include "engine/platform/AnalyticsSdks.h"
#include "framework/Prelude.h"

namespace services {

class AuthService;

/// Activates the main analytics provider. It stands first in the start-up scene.
class MobileAnalyticsInit final : public Component {
public:
    static void Activate();
    static bool IsFirstLaunch();

private:
    void OnAwake() override { Activate(); }
};

/// Starts the attribution provider and logs its answers.
class AttributionInit final : public Component, public IConversionDataListener {
public:
    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnStart() override;

    std::string _appID;
    bool _getConversionData = true;

    FIELDS(_appID, _getConversionData)
};

/// Stands in for the publisher's provider, whose SDK is not part of this build: activating it starts nothing.
class HalyardInit final : public Component {
public:
    static constexpr bool ShouldBeUsed = false;

    void OnHalyardReady();
};

/// Joins this device's analytics with the player's account.
class MobileAnalyticsUserProfileReporter {
public:
    explicit MobileAnalyticsUserProfileReporter(AuthService& authService) : _authService(authService) {}

    void ReportProfile() const;

private:
    AuthService& _authService;
};

} // namespace services
