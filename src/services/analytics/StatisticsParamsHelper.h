#pragma once

#include "services/analytics/StatisticsService.h"

namespace services {

class ISaveLoadService;

/// Builds event parameters from the saved progress.
class StatisticsParamsHelper {
public:
    INJECT(StatisticsParamsHelper(ISaveLoadService& saveLoadService)) : _saveLoadService(saveLoadService) {}

    EventParams ToRewardedAdInfo(const std::string& placement, bool hasNoAds) const;

private:
    ISaveLoadService& _saveLoadService;
};

} // namespace services
