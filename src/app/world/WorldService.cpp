/*
 * Plays the cloud transition and switches the current world before or after it, as the caller
 * chooses.
 */
#include "app/world/WorldService.h"

#include "app/world/WorldAnimator.h"

namespace app {

WorldService::WorldService(WorldAnimator& worldAnimator) : _worldAnimator(worldAnimator) {}

Task<> WorldService::ChangeWorld(WorldType worldType, bool changeAfterAnimation) {
    if (!changeAfterAnimation)
        SetWorld(worldType);
    co_await _worldAnimator->AnimateWorldChange(worldType);
    if (changeAfterAnimation)
        SetWorld(worldType);
}

void WorldService::SetWorld(WorldType worldType) {
    // Stored before the event, so a listener that reads `CurrentWorldType` gets the new world.
    _currentWorldType = worldType;
    OnWorldChange.Invoke(worldType);
}

} // namespace app
