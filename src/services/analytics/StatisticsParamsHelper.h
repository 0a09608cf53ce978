#pragma once

#include "services/analytics/StatisticsService.h"

namespace services {

class ISaveLoadService;

/// Builds event parameters from the saved progress.
class StatisticsParamsHelper {
public:
    INJECT(StatisticsParamsHelper(ISaveLoadService& saveLoadService)) : _saveLoadService(saveLoadService) {}

    /// The calendar days from the player's registration to the start of this session.
    int DaysSinceRegistration() const;
    EventParams ToRewardedAdInfo(const std::string& placement, bool hasNoAds) const;

private:
    ISaveLoadService& _saveLoadService;
};

} // namespace services
