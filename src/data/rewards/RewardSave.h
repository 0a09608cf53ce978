#pragma once

#include "data/resources/ResourceType.h"
#include "data/rewards/RewardType.h"
#include "engine/core/Fields.h"

namespace data {

/// The stored form of a reward. The fields that its kind does not use stay zero.
struct RewardSave {
    RewardType Type{};
    int Quantity = 0;
    int ChampionId = 0;
    int TurretId = 0;
    int BattleSkillId = 0;
    int SubtypeId = 0;
    std::optional<std::string> SubtypeParams;
    data::ResourceType ResourceType{};
    CustomRewardType CustomType{};

    FIELDS(Type, Quantity, ChampionId, TurretId, BattleSkillId, SubtypeId, SubtypeParams, ResourceType, CustomType)
};

} // namespace data
