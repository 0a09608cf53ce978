/*
 * Computes a highlight in two stages: the target's bounds in screen pixels, then the step's size
 * and shift applied to them.
 */
#include "ui/tutorial/TutorialUtils.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace ui {
namespace {

Rect Around(Vector2 center, Vector2 size) {
    // Projected corners can come out swapped, which makes a size negative; abs keeps min below
    // max.
    const Vector2 half = glm::abs(size) / 2.0f;
    return {center - half, center + half};
}

Vector2 OnScreen(Vector3 world) {
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

} // namespace

Rect TutorialUtils::GetRectForTarget(const SceneObject& target, Vector2 size, Vector2 shift) {
    const Rect world = GetWorldRect(target);
    // The target's size is divided by the screen scale so that absolute sizes and shifts count in
    // design pixels; the result is scaled back below.
    const Rect scaled = GetScaledRect(size, shift, world.Size() / Screen::Scale());
    return Around(world.Center() + scaled.Center() * Screen::Scale(), scaled.Size() * Screen::Scale());
}

Rect TutorialUtils::GetWorldRect(const SceneObject& target) {
    if (target.IsRect())
        return target.WorldRect();
    const auto* box = target.GetComponent<BoxCollider>();
    if (!box)
        return Around(OnScreen(target.Position()), 100.0f * Vector2(target.WorldScale()) * Screen::Scale());
    const Shape shape = box->WorldShape();
    return Around(OnScreen(shape.Center),
                  OnScreen(shape.Center + shape.HalfExtents) - OnScreen(shape.Center - shape.HalfExtents));
}

Rect TutorialUtils::GetScaledRect(Vector2 size, Vector2 shift, Vector2 targetSize) {
    return Around(
        {GetRelativeOrOriginalShift(shift.x, targetSize.x), GetRelativeOrOriginalShift(shift.y, targetSize.y)},
        {GetRelativeOrAbsoluteSize(size.x, targetSize.x), GetRelativeOrAbsoluteSize(size.y, targetSize.y)});
}

float TutorialUtils::GetRelativeOrAbsoluteSize(float value, float targetSize) {
    // For a target of 200, 1.5 gives 300, 50 gives 250, 0 gives 200 and -20 gives 180.
    return value > 0 && value <= RelativeScaleLimit ? value * targetSize : value + targetSize;
}

float TutorialUtils::GetRelativeOrOriginalShift(float value, float targetSize) {
    // Unlike sizes, small negative values are factors too: for a target of 200, -0.5 gives -100,
    // while 40 stays 40.
    return std::abs(value) <= RelativeScaleLimit ? value * targetSize : value;
}

} // namespace ui
