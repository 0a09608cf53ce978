#pragma once

#include "engine/core/Enum.h"

#include <optional>

namespace battle {

enum class RangeType { Melee = 0, Ranged = 1 };
DESCRIBE_ENUM(RangeType, Melee, Ranged)

enum class MonsterType { Common = 0, Boss = 1 };
DESCRIBE_ENUM(MonsterType, Common, Boss)

enum class EnemySpawnPositionType { Random = 0, Middle = 1 };
DESCRIBE_ENUM(EnemySpawnPositionType, Random, Middle)

/// A monster's place in the spawn row. The widths count only when both are given.
struct EnemySpawnPositionData {
    EnemySpawnPositionType SpawnType = EnemySpawnPositionType::Random;
    std::optional<float> SpawnWidth;
    std::optional<float> OffsetWidth;
};

} // namespace battle
