/*
 * Clones a new screen from its template at each call; LogConsole destroys its own.
 */
#include "host/services/Overlay.h"

#include "engine/assets/Resources.h"

namespace host {

REGISTER_COMPONENT(OverlayButton)

engine::SceneObject& ShowOverlay(const std::string& path) {
    return engine::Resources::LoadTemplate(path).Clone(nullptr);
}

} // namespace host
