/*
 * Flattens the battle record, the saved progress and the champion collection into named text
 * values for analytics. It keeps nothing between calls and reads everything at the moment of the
 * call, so the duration runs up to then.
 */
#include "battle/session/BattleStatistics.h"

#include "battle/session/BattleLifetimeAnalyzer.h"
#include "data/text/StringExtensions.h"
#include "meta/collection/champions/ChampionService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace battle {

services::EventParams GetBattleStats(const BattleLifetimeAnalyzer& battle, const services::ISaveLoadService& saves,
                                     const meta::ChampionService& champions) {
    constexpr int SpendingCohort = 5;
    const services::PlayerProgress& progress = saves.Progress();
    // The moment of the call matters for `is_replay`: with level 5 played and 5 saved it is false,
    // but once the saved level is 6 it is true. Stars are counted for a win alone, because the
    // castle may have health left in a cancelled battle too.
    return {
        {"max_battle_level_ever", std::to_string(progress.Battles.BattleLevel)},
        {"is_replay", services::FlagText(battle.IsReplay())},
        {"duration", std::to_string(battle.GetBattleDuration())},
        {"claimed_chests", std::to_string(battle.GetClaimedChestsCount())},
        {"new_stars_count", std::to_string(battle.BattleResult == BattleResult::Win ? battle.GetNewStarsCount() : 0)},
        {"champ_median_level", data::ToStringInvariant(champions.GetMedianChampionsLevel())},
        {"champ_max_level", std::to_string(champions.GetMaxChampionsLevel())},
        {"champ_median_rarity", data::ToStringInvariant(champions.GetMedianChampionsRarity())},
        {"champ_max_rarity", std::to_string(champions.GetMaxChampionsRarity())},
        {"spent_bucks_cohort", std::to_string(progress.Purchases.CeilSpendCurrencyToCohort(SpendingCohort))},
    };
}

} // namespace battle
