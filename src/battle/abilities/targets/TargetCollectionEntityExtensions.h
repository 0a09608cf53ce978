#pragma once

#include "battle/model/GameEntity.h"

#include <algorithm>

namespace battle {

inline bool ContainsId(const std::vector<int>& buffer, int id) {
    return std::find(buffer.begin(), buffer.end(), id) != buffer.end();
}

/// Stops the entity from looking for what it touches.
inline GameEntity& RemoveTargetCollectionComponents(GameEntity& entity) {
    return entity.HasTargetBuffer() ? entity.RemoveTargetBuffer() : entity;
}

} // namespace battle
