/*
 * Derives whether a component runs from its own switch and its object's activity, and calls back
 * on each change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    // Waking ignores `_isEnabled`, so a disabled component wakes too.
    if (!_isAwake && _object->IsActiveInHierarchy()) {
        _isAwake = true;
        Log::Guard([this] { OnAwake(); });
    }
    const bool shouldRun = _isEnabled && _object->IsActiveInHierarchy();
    if (shouldRun == _isRunning)
        return;
    // Set before the callbacks, so a nested change made inside one compares against the new state.
    _isRunning = shouldRun;
    if (shouldRun) {
        Scene::Schedule(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Log::Guard([this] { OnDisable(); });
    }
}

} // namespace engine
