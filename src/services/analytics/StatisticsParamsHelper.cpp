/*
 * Builds the rewarded-advert event's parameters from the progress as it stands at the call; the
 * caller supplies the no-ads flag, and numbers are sent as text.
 */
#include "services/analytics/StatisticsParamsHelper.h"

#include "services/progress/PlayerProgress.h"

namespace services {

EventParams StatisticsParamsHelper::ToRewardedAdInfo(const std::string& placement, bool hasNoAds) const {
    const PlayerProgress& progress = _saveLoadService.Progress();
    return {
        {"days_since_reg", std::to_string(progress.Player.GetDaysSinceRegistration())},
        {"placement", placement},
        {"has_no_ads", FlagText(hasNoAds)},
        {"max_battle_level", std::to_string(progress.Battles.BattleLevel)},
    };
}

} // namespace services
