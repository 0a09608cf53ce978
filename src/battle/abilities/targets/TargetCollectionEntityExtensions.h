#pragma once

#include "battle/model/GameEntity.h"

#include <algorithm>

namespace battle {

inline bool ContainsId(const std::vector<int>& buffer, int id) {
    return std::find(buffer.begin(), buffer.end(), id) != buffer.end();
}

/// A target list with room for a crowd, so that the steps of a battle in which nothing is created allocate nothing.
inline std::vector<int> NewTargetBuffer() {
    constexpr size_t crowd = 128;
    std::vector<int> buffer;
    buffer.reserve(crowd);
    return buffer;
}

/// Stops the entity from looking for what it touches.
inline GameEntity& RemoveTargetCollectionComponents(GameEntity& entity) {
    return entity.HasTargetBuffer() ? entity.RemoveTargetBuffer() : entity;
}

} // namespace battle
