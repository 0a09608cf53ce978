#pragma once

#include "engine/tween/Curve.h"
#include "framework/Prelude.h"

namespace battle {

/// The flash of a unit that is hit.
struct OnHitEffectPreset {
    /// By the ability's `HitEffectType`.
    OrderedMap<std::string, Color> TargetColor;
    Curve HitCurve;
    float HitTime = 0;

    Color GetTargetColor(const std::string& hitEffectType) const { return TargetColor.at(hitEffectType); }

    FIELDS(TargetColor, HitCurve, HitTime)
};

} // namespace battle
