#pragma once

#include "engine/tween/Curve.h"
#include "framework/Prelude.h"

namespace battle {

/// One kind of knock-back.
struct ShockwaveData {
    float MinLength = 0;
    float MaxLength = 0;
    float Height = 0;
    float Scale = 0;
    float Duration = 0;
    /// Pulls toward the blast instead of pushing away.
    bool InvertedDirection = false;
    std::optional<Vector3> CustomDirection;

    FIELDS(MinLength, MaxLength, Height, Scale, Duration, InvertedDirection, CustomDirection)
};

struct ShockwavePreset {
    Curve YAnimation;
    Curve ScaleAnimation;
    Vector2 XBorders;
    /// By the value of the shock-wave effect.
    OrderedMap<int, ShockwaveData> WaveData;

    FIELDS(YAnimation, ScaleAnimation, XBorders, WaveData)
};

} // namespace battle
