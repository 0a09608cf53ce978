#pragma once

#include "engine/tween/Curve.h"
#include "framework/Prelude.h"

namespace battle {

/// The flight of a unit that a shock wave has thrown.
struct JumpData {
    Curve YAnimation;
    Curve ScaleAnimation;
    Vector3 StartPosition;
    Vector3 StartScale;
    /// Not normalised, so a unit far from the blast flies farther.
    Vector3 Direction;
    /// The lowest and highest x the unit may reach.
    Vector2 XBorders;
    float Height = 0;
    float Scale = 0;
    float Duration = 0;
    float Length = 0;
    float DurationLeft = 0;
};

} // namespace battle
