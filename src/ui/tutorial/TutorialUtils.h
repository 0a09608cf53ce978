#pragma once

#include "framework/Prelude.h"

namespace ui {

/// Turns a tutorial's target into the rectangle of its highlight, in screen pixels.
class TutorialUtils {
public:
    /// Sizes and shifts up to this are factors of the target's size; larger ones are design pixels.
    static constexpr float RelativeScaleLimit = 3;

    static Rect GetRectForTarget(const SceneObject& target, Vector2 size, Vector2 shift);
    /// An interface rectangle's bounds, or those of a world object as the main camera sees it.
    static Rect GetWorldRect(const SceneObject& target);
    /// Relative to the target's centre, in the units of `targetSize`.
    static Rect GetScaledRect(Vector2 size, Vector2 shift, Vector2 targetSize);
    static float GetRelativeOrAbsoluteSize(float value, float targetSize);
    static float GetRelativeOrOriginalShift(float value, float targetSize);
};

} // namespace ui
