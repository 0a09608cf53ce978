#pragma once

#include "engine/tween/Curve.h"
#include "framework/Prelude.h"

namespace ui {

enum class JumpType { Default = 0, BuildingClicked = 1 };
DESCRIBE_ENUM(JumpType, Default, BuildingClicked)

/// The hop that an object makes when it is tapped. The curves run over the progress, from 0 to 1.
struct JumpAnimationSettings {
    float Duration = 0.2f;
    Curve YShiftCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve ScaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// How strongly each axis follows the scale curve.
    Vector3 ScaleAxisPower{1};
    Curve AlphaCurve = Curve::Constant(1);

    /// A jump that interrupts another starts from the rest pose, and a cancelled one goes back to it.
    Task<> ApplyTo(SceneObject& target, CancellationToken token = {}) const;
    /// Fades in the object's canvas group or sprite.
    Task<> ApplyAlphaTo(SceneObject& target) const;

    FIELDS(Duration, YShiftCurve, ScaleCurve, ScaleAxisPower, AlphaCurve)
};

struct JumpAnimationPreset {
    OrderedMap<JumpType, JumpAnimationSettings> JumpSettings;

    FIELDS(JumpSettings)
};

} // namespace ui
