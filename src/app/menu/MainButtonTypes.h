/*
 * Names the main window's buttons and describes both enumerations, so that their values can be
 * handled by name.
 */
#pragma once

#include "engine/core/Enum.h"

namespace app {

// These values are the keys that join the feature table, the unlock tables and the window's own
// buttons.
enum class MainBottomButtonType {
    Squad = 0,
    Bank = 1,
    Roadmap = 2,
    PremiumRoadmap = 3,
    Quest = 4,
    Build = 5,
    RewardForAds = 6,
    EnemyLibrary = 7,
    City = 8,
    Castle = 9,
    RuneStones = 10,
    ServerReward = 11,
};
// Lists the enumerators by hand, so a new one has to be added here too.
DESCRIBE_ENUM(MainBottomButtonType, Squad, Bank, Roadmap, PremiumRoadmap, Quest, Build, RewardForAds, EnemyLibrary,
              City, Castle, RuneStones, ServerReward)

/// The side features of the main window.
enum class MainExtraButtonType { BattlePass = 0, FirstNoviceReward = 1, FastRaid = 2, PremiumRoadmap = 3 };
DESCRIBE_ENUM(MainExtraButtonType, BattlePass, FirstNoviceReward, FastRaid, PremiumRoadmap)

} // namespace app
