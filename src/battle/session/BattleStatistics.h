#pragma once

#include "services/analytics/StatisticsService.h"

namespace meta {
class ChampionService;
}
namespace services {
class ISaveLoadService;
}

namespace battle {

class BattleLifetimeAnalyzer;

/// What analytics are told about the battle that has just ended.
services::EventParams GetBattleStats(const BattleLifetimeAnalyzer& battle, const services::ISaveLoadService& saves,
                                     const meta::ChampionService& champions);

} // namespace battle
