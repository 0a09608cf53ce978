/*
 * Sends level and tutorial events to the main analytics provider and fetches its ids for this
 * device. Level events start from parameters read from the saved progress and the level tables,
 * and pass through SendGuarded, which turns an exception into an error report. The plain SendEvent
 * overloads let exceptions out to their caller. The ids arrive through a callback and are kept
 * from the first answer on.
 */
#include "services/analytics/MobileAnalyticsHandler.h"

#include "engine/platform/AnalyticsSdks.h"
#include "engine/platform/Platform.h"
#include "framework/time/DebugUtils.h"
#include "services/analytics/LevelAnalyzer.h"
#include "services/progress/PlayerProgress.h"

namespace services {

MobileAnalyticsHandler::MobileAnalyticsHandler(ISaveLoadService& saveLoadService, LevelAnalyzer& levelAnalyzer)
    : _saveLoadService(saveLoadService), _levelAnalyzer(levelAnalyzer) {
    // Asked for this early because the answer comes by callback, and may not be there when the ids
    // are first wanted.
    TryInitMobileAnalyticsUid();
}

EventParams MobileAnalyticsHandler::CreateLevelInfoParams(int level) const {
    const PlayerProgress& progress = _saveLoadService.Progress();
    return {
        {"level", std::to_string(level)},
        {"days_since_reg", std::to_string(progress.Player.GetDaysSinceRegistration())},
        {"level_count", std::to_string(progress.Battles.StartedLevelsCount)},
        {"level_type", strings::ToLower(EnumName(_levelAnalyzer.GetBattleLevelType(level)))},
    };
}

void MobileAnalyticsHandler::SendEvent(const std::string& name, const EventParams& params, bool isForcePush) {
    SendEvent(name, ToJsonText(params), isForcePush);
}

void MobileAnalyticsHandler::SendEvent(const std::string& name, const std::string& json, bool isForcePush) {
    auto& sdk = Platform::Get<IMobileAnalyticsSdk>();
    sdk.ReportEvent(name, strings::ReplaceAll(json, "\\\"", "\""));
    // Asks the provider to send its buffer now instead of at a time of its own choosing.
    if (isForcePush)
        sdk.SendEventsBuffer();
}

void MobileAnalyticsHandler::SendLevelStart(int level) {
    SendGuarded("level_start", [&] { return CreateLevelInfoParams(level); });
}

void MobileAnalyticsHandler::SendLevelFinish(int level, const std::string& battleResult, int durationSeconds,
                                             const EventParams& battleStats) {
    // Only "win" counts as complete. A "leave", for instance, is sent as level_fail with "leave"
    // as its reason.
    SendGuarded(battleResult == "win" ? "level_complete" : "level_fail", [&] {
        EventParams params = CreateLevelInfoParams(level);
        params.Set("reason", battleResult);
        params.Set("time_spent", std::to_string(durationSeconds));
        for (const auto& [name, value] : battleStats)
            params.Set(name, value);
        return params;
    });
    if (DebugUtils::IsDebug())
        Log::Info("Battle duration: {0:02}:{1:02}", durationSeconds / 60, durationSeconds % 60);
}

void MobileAnalyticsHandler::SendTutorial(const std::string& stepId) {
    SendGuarded("tutorial", [&] { return EventParams{{"step_name", stepId}}; });
}

void MobileAnalyticsHandler::SendGuarded(const std::string& name, const std::function<EventParams()>& createParams) {
    // Declared outside the try so that the report can show it: empty if building the parameters
    // failed, filled if sending did. Building them is guarded too because the level lookup may
    // throw on bad tables.
    EventParams params;
    try {
        params = createParams();
        SendEvent(name, params, true);
    } catch (const std::exception& exception) {
        StatisticsService::ReportErrorStatistic(name, ToJsonText(params), exception);
    }
}

std::optional<std::string> MobileAnalyticsHandler::TryGetMobileAnalyticsIds() {
    // Each call repeats the request while no answer has come, so a caller that gets nullopt can
    // simply try again later.
    TryInitMobileAnalyticsUid();
    if (_mobileAnalyticsIds.empty())
        return std::nullopt;
    return fmt::format("{0}", fmt::join(_mobileAnalyticsIds, ", "));
}

void MobileAnalyticsHandler::TryInitMobileAnalyticsUid() {
    if (!_mobileAnalyticsIds.empty())
        return;
    try {
        // The callback checks its reference because the handler may be gone by the time the answer
        // arrives. An answer that carries an error reason fills the list as well, which ends
        // further requests.
        Platform::Get<IMobileAnalyticsSdk>().RequestStartupParams(
            [self = Ref<MobileAnalyticsHandler>(this)](const StartupParams& result, const std::string& errorReason) {
                // Several requests may be under way before the first is answered.
                if (self && self->_mobileAnalyticsIds.empty())
                    self->_mobileAnalyticsIds = {"DeviceIdHash: " + result.DeviceIdHash, "errorReason: " + errorReason};
            });
    } catch (const std::exception& exception) {
        Log::Error("[MobileAnalyticsHandler] {0}", exception.what());
    }
}

} // namespace services
