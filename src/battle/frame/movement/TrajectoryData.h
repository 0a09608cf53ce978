#pragma once

#include "engine/tween/Curve.h"

namespace battle {

/// The arc along which a projectile is drawn while its body flies flat. The curves run over its progress, 0 to 1.
struct TrajectoryData {
    engine::Curve ArcCurve;
    engine::Curve ScaleCurve;
    /// Only its height counts: the base of the arc.
    engine::Vector3 InitialPosition;
    float InitialDistance = 0;
    float InitialScale = 0;
    float HeightScaler = 0;
    float ScaleScaler = 0;
};

} // namespace battle
