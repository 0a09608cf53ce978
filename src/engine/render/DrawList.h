#pragma once

#include "engine/render/Projection.h"

#include <vector>

namespace engine {

class Camera;
class Renderer;

/// One thing that is drawn, catches pointers, or both, with what its ancestors do to it.
struct DrawItem {
    SceneObject* Object = nullptr;
    /// Null for a pointer handler's rectangle.
    const Renderer* Drawn = nullptr;
    bool CatchesPointers = false;
    Projection View;
    float Alpha = 1;
    Rect Clip{Vector2(-1e9f), Vector2(1e9f)};
    int Order = 0;
    float Distance = 0;
};

/// The enabled cameras that draw, in their order.
std::vector<const Camera*> CollectCameras();
/// What the camera sees, back to front.
std::vector<DrawItem> CollectWorld(const Camera& camera);
/// What is on the screen canvases, back to front.
std::vector<DrawItem> CollectInterface();

} // namespace engine
