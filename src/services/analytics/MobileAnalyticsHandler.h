#pragma once

#include "services/analytics/StatisticsService.h"

namespace services {

class ISaveLoadService;
class LevelAnalyzer;

/// The game's side of the main analytics provider: its level and tutorial events, and its ids for this device.
class MobileAnalyticsHandler final : public Owner {
public:
    INJECT(MobileAnalyticsHandler(ISaveLoadService& saveLoadService, LevelAnalyzer& levelAnalyzer));

    EventParams CreateLevelInfoParams(int level) const;

    // These two pass the provider's failure on, for `StatisticsService` to report.
    void SendEvent(const std::string& name, const EventParams& params, bool isForcePush);
    void SendEvent(const std::string& name, const std::string& json, bool isForcePush);

    // These never throw.
    void SendLevelStart(int level);
    /// `battleResult` is "win", "lose", "leave" or "game_closed".
    void SendLevelFinish(int level, const std::string& battleResult, int durationSeconds,
                         const EventParams& battleStats);
    void SendTutorial(const std::string& stepId);

    /// The provider's ids for this device, joined by ", "; none until it has answered.
    std::optional<std::string> TryGetMobileAnalyticsIds();

private:
    void TryInitMobileAnalyticsUid();
    void SendGuarded(const std::string& name, const std::function<EventParams()>& createParams);

    ISaveLoadService& _saveLoadService;
    LevelAnalyzer& _levelAnalyzer;
    std::vector<std::string> _mobileAnalyticsIds;
};

} // namespace services
