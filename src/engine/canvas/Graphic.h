#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A renderer that fills an interface rectangle. As a raycast target it catches the pointers that land on it.
class Graphic : public Renderer {
public:
    static constexpr bool NeedsRect = true;

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

private:
    bool _raycastTarget = true;

    FIELDS_WITH_BASE(Renderer, _raycastTarget)
};

} // namespace engine
