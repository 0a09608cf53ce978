#pragma once

namespace battle {

class GameEntity;

/// Stops the entity from looking for what it touches.
GameEntity& RemoveTargetCollectionComponents(GameEntity& entity);

} // namespace battle
