#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using TypedEventParams = OrderedMap<std::string, std::variant<std::string, int>>;

struct MobileAnalyticsConfig {
    std::string ApiKey;
    bool FirstActivationAsUpdate = false;
    bool LocationTracking = false;
    int SessionTimeoutSeconds = 0;
    std::string UserProfileId;
};

struct StartupParams {
    std::string Uuid;
    std::string DeviceId;
    std::string DeviceIdHash;
};

/// The main analytics provider: events as JSON text, error reports and the user profile.
class IMobileAnalyticsSdk {
public:
    using StartupCallback = std::function<void(const StartupParams& result, const std::string& errorReason)>;

    virtual ~IMobileAnalyticsSdk() = default;

    virtual void Activate(const MobileAnalyticsConfig& config) = 0;
    virtual bool IsActivated() const = 0;
    virtual std::string DeviceId() = 0;
    /// The answer may come later, once for each request.
    virtual void RequestStartupParams(StartupCallback callback) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    virtual void SendEventsBuffer() = 0;
    virtual void ReportError(const std::string& group, const std::string& message, const std::exception* exception) = 0;
    virtual void ReportUserProfile(const std::string& attribute, const std::string& value) = 0;
};

/// The second analytics provider.
class IEventLogSdk {
public:
    virtual ~IEventLogSdk() = default;
    virtual void LogEvent(const std::string& name, const TypedEventParams& params) = 0;
};

/// A social network's app events.
class ISocialEventsSdk {
public:
    virtual ~ISocialEventsSdk() = default;
    virtual void LogAppEvent(const std::string& name, const TypedEventParams& params) = 0;
};

class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;
    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Install attribution.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    /// The listener may be null; one that is given must outlive the SDK's start.
    virtual void Initialize(const std::string& devKey, const std::string& appId, IConversionDataListener* listener) = 0;
    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& params) = 0;
    /// Writes to the SDK's own log.
    virtual void WriteLog(const std::string& tag, const std::string& text) = 0;

    /// Both carry a status code.
    Event<int> RequestResponse;
    Event<int> InAppResponse;
};

} // namespace engine
