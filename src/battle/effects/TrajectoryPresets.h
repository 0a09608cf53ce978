#pragma once

#include "battle/frame/tables/AbilityTypes.h"
#include "engine/tween/Curve.h"
#include "framework/Prelude.h"

namespace battle {

/// The height and size of a projectile's view over its flight.
struct ProjectileTrajectoryData {
    Curve ArcCurve;
    Curve ScaleCurve;
    float HeightScaler = 0;
    float ScaleScaler = 0;

    FIELDS(ArcCurve, ScaleCurve, HeightScaler, ScaleScaler)
};

struct ProjectileTrajectoryPreset {
    OrderedMap<ProjectileTrajectoryType, ProjectileTrajectoryData> TrajectoryData;

    FIELDS(TrajectoryData)
};

/// How far a vortex wanders, and how strongly it is drawn back to the middle of the road.
struct VortexTrajectoryPreset {
    float ChaosSpeed = 0;
    float ChaosStrength = 0;
    float CenterFactor = 0;

    FIELDS(ChaosSpeed, ChaosStrength, CenterFactor)
};

} // namespace battle
