/*
 * Tells whether the internet is reachable by requesting a list of endpoints until one gives its
 * expected status. CheckConnection starts a probe or reuses the last answer, and callers that
 * arrive during a probe wait for its result. Probe runs the attempts and remembers the endpoint
 * that worked in the preferences. WaitForInternetAndPushError repeats forced checks, with a pop-up
 * after each failure.
 */
#include "services/remote/InternetChecker.h"

#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/time/ITimeService.h"
#include "services/analytics/StatisticsService.h"
#include "ui/popups/InfoPushService.h"

namespace services {
namespace {

constexpr float BaseRetryDelay = 1;
constexpr float IncrementRetryDelay = 0.5f;
constexpr TimeSpan PingCooldown{10 * TimeSpan::TicksPerSecond};
constexpr int PingTimeoutSeconds = 10;
constexpr const char* UserAgent = "User-Agent: LatticeEngine/1.0";

void ProcessError(int statusCode, const std::string& requestError) {
    StatisticsService::ReportError("InternetChecker", fmt::format("Response code: {0}. {1}", statusCode, requestError));
}

} // namespace

InternetChecker::InternetChecker(ITimeService& timeService, ui::InfoPushService& infoPushService)
    : _timeService(timeService),
      _infoPushService(infoPushService),
      _connectivityEndpoints(Platform::Get<Settings>().ConnectivityEndpoints) {
    // Probe and TryToPing take the index modulo the number of endpoints, which must therefore not
    // be 0.
    if (_connectivityEndpoints.empty())
        Fail("There are no connectivity endpoints");
}

Task<> InternetChecker::WaitForInternetAndPushError() {
    while (!co_await CheckConnection(true))
        co_await _infoPushService.Show(ui::NoInternetConnectionInfoState());
}

Task<bool> InternetChecker::CheckConnection(bool forceCheck) {
    // The probe is this object's own task, so that it ends properly even if its first caller gives up.
    // A probe ahead of now ran before the progress took the game's time back to what it kept.
    const DateTime now = _timeService.UtcNow();
    // An unforced call 5 seconds after the last probe gets the stored answer; from 10 seconds on
    // it probes again. During a running probe even a forced call starts no second one.
    if (!_isPinging && (forceCheck || _lastPingTime > now || now - _lastPingTime >= PingCooldown))
        Launch(Probe());
    if (_isPinging)
        co_await WaitUntil([self = Ref<InternetChecker>(this)] { return !self || !self->_isPinging; });
    co_return _isConnected;
}

Task<> InternetChecker::Probe() {
    auto& preferences = Platform::Get<IPreferences>();
    const int count = static_cast<int>(_connectivityEndpoints.size());
    // The stored index may not fit the present list. With 3 endpoints, 7 becomes 1, and -1 becomes
    // 2, because adding the count undoes the negative remainder.
    _currentUrlIndex = (preferences.GetInt(UrlIndexPrefsKey) % count + count) % count;

    _isPinging = true;
    _isConnected = co_await TryToPingCycle();
    _isPinging = false;

    if (_isConnected)
        preferences.SetInt(UrlIndexPrefsKey, _currentUrlIndex);
    // The cooldown runs from the end of the probe, after a failure too.
    _lastPingTime = _timeService.UtcNow();
}

Task<bool> InternetChecker::TryToPingCycle() {
    // TryToPing moves on to the next endpoint when it fails, so this pass tries each of them once
    // without a delay.
    for (size_t i = 0; i < _connectivityEndpoints.size(); ++i) {
        if (co_await TryToPing())
            co_return true;
    }
    for (size_t retry = 1; retry <= _connectivityEndpoints.size(); ++retry) {
        if (co_await TryToPing())
            co_return true;
        // The waits grow by half a second: 1.5, 2 and 2.5 seconds for 3 endpoints. The last failed
        // retry is followed by its wait as well.
        const float delay = BaseRetryDelay + static_cast<float>(retry) * IncrementRetryDelay;
        Log::Error("[InternetChecker] Retry {0}, delay: {1}", retry, delay);
        co_await DelayUnscaled(delay);
    }
    co_return false;
}

Task<bool> InternetChecker::TryToPing() {
    const ConnectivityEndpoint& endpoint = _connectivityEndpoints.at(_currentUrlIndex);
    HttpResponse response;
    try {
        response = co_await Platform::Get<IHttpClient>().Send(
            {.Url = endpoint.Url, .Headers = {UserAgent}, .TimeoutSeconds = PingTimeoutSeconds});
    } catch (const std::runtime_error& error) {
        // An exception becomes an error text, so that it takes the same path as a failed response:
        // report, next endpoint, false.
        response.Error = error.what();
    }
    // The status must match exactly, so a network's login page answering with another status does
    // not count as a connection.
    if (response.Error.empty() && response.StatusCode == endpoint.ExpectedStatus)
        co_return true;

    ProcessError(response.StatusCode, response.Error);
    _currentUrlIndex = (_currentUrlIndex + 1) % static_cast<int>(_connectivityEndpoints.size());
    co_return false;
}

} // namespace services
