/*
 * Records where the object has been as ageing points after each frame's movement, and draws them
 * as a ribbon through `DrawRibbon`.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer)

namespace {

constexpr float ShortestStep = 0.05f;
/// An object that moves further in one frame was put there, and leaves no streak.
constexpr float LongestStep = 5;

} // namespace

void TrailRenderer::Draw(Painter& painter) const {
    const float width = _startWidth * Object().WorldScale().x * painter.View().PixelsPerUnit;
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(_points.size());
    for (const Point& point : _points) {
        // With `_time` at 0.2, an age of 0.05 leaves 0.75 of both width and opacity.
        const float freshness = 1 - math::InverseLerp(0, _time, point.Age);
        ribbon.push_back({painter.View()(point.Position), width * freshness, freshness});
    }
    DrawRibbon(painter, GetMaterial().Texture, ribbon, CurrentPaint());
}

void TrailRenderer::OnLateUpdate() {
    for (Point& point : _points)
        point.Age += Time::DeltaTime();
    // All points age alike, so the oldest at the front expire first.
    while (!_points.empty() && _points.front().Age > _time)
        _points.pop_front();

    const Vector3 position = Object().Position();
    // An empty trail counts as a full step, so its first point is laid at once.
    const float step = _points.empty() ? ShortestStep : glm::distance(position, _points.back().Position);
    // After a jump, the step still passes the test below and starts a new trail at the new place.
    if (step > LongestStep)
        Clear();
    if (step >= ShortestStep)
        _points.push_back({.Position = position});
}

} // namespace engine
