#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

/// The part of the window that the game fills, in pixels from its lower left corner.
class Screen {
public:
    static constexpr Vector2 DesignSize{1080, 1920};

    /// `DesignSize` until the host sets it.
    static Vector2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static void SetSize(Vector2 size);
    static Event<>& Resized();

    /// Pixels for one design pixel: the largest scale at which all of `DesignSize` fits.
    static float Scale();
};

} // namespace engine
