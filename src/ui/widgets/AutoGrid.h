#pragma once

#include "framework/Prelude.h"

namespace ui {

/// Lays the children of a container out in lines of equally wide cells, with an incomplete last line centred.
/// The children hang from the container's upper left corner by the middle of their upper edge.
class AutoGrid final : public Component {
public:
    static constexpr bool NeedsRect = true;

    /// Also gives the container the height of its lines.
    void SetElementsPerLine(int perLine);
    SceneObject& Container() const { return _container ? *_container : Object(); }

private:
    OptionalRef<SceneObject> _container;
    Vector2 _margins{20};

    FIELDS(_container, _margins)
};

} // namespace ui
