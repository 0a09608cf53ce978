#pragma once

#include "framework/Prelude.h"

namespace services {

class HalyardHandler;
class MobileAnalyticsHandler;
class StatisticsParamsHelper;

/// The parameters of an analytics event, in the order they were added.
using EventParams = OrderedMap<std::string, std::string>;

/// A flag as analytics and logs write it: "True" or "False".
inline std::string FlagText(bool value) {
    return value ? "True" : "False";
}

/// The one door through which analytics leave the game. No failure of a provider ever reaches the caller.
class StatisticsService {
public:
    static void Init1(services::MobileAnalyticsHandler& handler, HalyardHandler halyard);
    static void Init2(StatisticsParamsHelper& paramsHelper);

    static StatisticsParamsHelper& ParamsHelper();
    static services::MobileAnalyticsHandler& MobileAnalyticsHandler();
    /// Null before `Init1` and once the core services are gone.
    static services::MobileAnalyticsHandler* FindMobileAnalyticsHandler();
    static HalyardHandler& Halyard();

    // These go to every provider, but to the attribution one only with `sendToAf`.
    static void SendEvent(const std::string& name, const std::string& paramName, int value, bool sendToAf = false);
    static void SendEvent(const std::string& name, const std::string& paramName, const std::string& value,
                          bool sendToAf = false);
    static void SendEvent(const std::string& name, const EventParams& params, bool sendToAf = false);
    static void SendEvent_Attribution(const std::string& name, const EventParams& params);

    static void SendUpgradeEvent(const std::string& entity, int level);
    static void SendPromoteEvent(const std::string& entity, const std::string& rarity);
    static void SendBattleEndedEvent(int battleLevel, bool isWin, const EventParams& battleStats);

    /// Steps reported before the main provider is ready are held back and sent, in order, ahead of a later one.
    static void ReportGameLoading(int step, const std::string& session);

    // These log, and outside development also report to the main provider.
    static void ReportError(const std::string& identifier, const std::string& message);
    /// As `ReportError`, for a failure that its caller tells of in words of its own: nothing goes to the log.
    static void ReportErrorQuietly(const std::string& identifier, const std::string& message);
    static void ReportError(const std::string& message, const std::exception& exception);
    static void ReportErrorQuietly(const std::string& message, const std::exception& exception);
    static void ReportErrorStatistic(const std::string& eventName, const std::string& paramsJson,
                                     const std::exception& exception);
    static std::string AddPrefixIfDebug(const std::string& message);

private:
    static void TrySendPendingEvents();
};

} // namespace services
