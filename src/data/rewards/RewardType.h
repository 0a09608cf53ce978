/*
 * Numbers the reward types and names their values. RewardData::Type() computes a type as the
 * variant's index plus one, so RewardType must run from 1 without gaps in the order of the
 * alternatives: RandomRuneStone is index 8 and therefore 9. A new value also belongs in the
 * DESCRIBE_ENUM list.
 */
#pragma once

#include "engine/core/Enum.h"

namespace data {

enum class RewardType {
    Resource = 1,
    Champion = 2,
    Turret = 3,
    Custom = 4,
    RandomChampion = 5,
    BattleSkill = 6,
    RandomBattleSkill = 7,
    RuneStone = 8,
    RandomRuneStone = 9,
};
DESCRIBE_ENUM(RewardType, Resource, Champion, Turret, Custom, RandomChampion, BattleSkill, RandomBattleSkill, RuneStone,
              RandomRuneStone)

enum class CustomRewardType { NoAds = 1, BpPremium = 2, PremiumRoadmap = 3 };
DESCRIBE_ENUM(CustomRewardType, NoAds, BpPremium, PremiumRoadmap)

/// Which units a random reward is drawn from.
enum class RandomRewardParamType { InCollection = 0 };
DESCRIBE_ENUM(RandomRewardParamType, InCollection)

} // namespace data
