/*
 * Numbers the physics layers and turns them into bit masks, where layer n is bit n.
 */
#pragma once

#include "engine/core/Enum.h"

#include <vector>

namespace data {

/// The physics layers of the battle's colliders.
enum class CollisionLayer {
    EnemyMelee = 6,
    EnemyRanged = 7,
    Ally = 8,
    Castle = 9,
    ChampionAttackArea = 10,
    VisibleArea = 11,
    LevelGround = 12,
};
DESCRIBE_ENUM(CollisionLayer, EnemyMelee, EnemyRanged, Ally, Castle, ChampionAttackArea, VisibleArea, LevelGround)

constexpr int AsMask(CollisionLayer layer) {
    // `Ally` is 8, so its mask is 1 << 8 = 256.
    return 1 << static_cast<int>(layer);
}

inline int AsMask(const std::vector<CollisionLayer>& layers) {
    // An empty list gives 0, and a repeated layer changes nothing. `EnemyMelee` with `EnemyRanged`
    // gives 64 | 128 = 192.
    int mask = 0;
    for (const CollisionLayer layer : layers)
        mask |= AsMask(layer);
    return mask;
}

} // namespace data
