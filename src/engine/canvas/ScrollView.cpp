/*
 * Moves a content rectangle along one axis and keeps its place as an offset that grows from 0 at
 * the start to `MaxOffset`. Drag handlers move the content directly and may stretch it past the
 * ends, while `SetOffset`, which the wheel and the other setters go through, clamps and stops it.
 * After a drag, `OnLateUpdate` carries on with the speed measured during it and pulls the content
 * back within its ends. `Content` prepares the anchors on first use, and the offset relies on
 * that.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Layout.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Lengths are design pixels and rates are for a second.
constexpr float Friction = 2.5f;
constexpr float FrictionPastEnd = 30;
constexpr float SpringRate = 14;
constexpr float SlowestSpeed = 10;
constexpr float LongestStretch = 300;
constexpr float WheelStep = 140;

} // namespace

REGISTER_COMPONENT(ScrollView)

SceneObject& ScrollView::FindContent() const {
    if (_content)
        return *_content;
    if (Object().Children().empty())
        Fail("'{0}' has nothing to scroll", Object().Path());
    return *Object().Children().front();
}

SceneObject& ScrollView::Content() const {
    if (_hungContent)
        return *_hungContent;
    // Hung by its starting edge, the content stays in place when it grows.
    SceneObject& content = FindContent();
    RectLayout layout = content.Layout();
    const int axis = Axis();
    // The size is read while the old anchors still apply. Once the two anchors meet, the size
    // delta alone is the size.
    layout.SizeDelta[axis] = content.Size()[axis];
    layout.AnchorMin[axis] = layout.AnchorMax[axis] = layout.Pivot[axis] = _horizontal ? 0 : 1;
    layout.AnchoredPosition[axis] = 0;
    content.SetLayout(layout);
    _hungContent = content;
    return content;
}

void ScrollView::OnAwake() {
    Content();
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _velocity = 0;
}

float ScrollView::Offset() const {
    const Vector2 position = Content().AnchoredPosition();
    // Y points up, so content scrolled down its length has moved to a positive y, but along a row
    // it has moved to a negative x.
    return _horizontal ? -position.x : position.y;
}

void ScrollView::MoveContent(float offset) {
    Vector2 position = Content().AnchoredPosition();
    position[Axis()] = _horizontal ? -offset : offset;
    Content().SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float offset) {
    // The limit depends on the content's size, which may be out of date until its layout is
    // rebuilt.
    RebuildLayout(Content());
    _velocity = 0;
    MoveContent(math::Clamp(offset, 0.0f, MaxOffset()));
}

float ScrollView::MaxOffset() const {
    return std::max((Content().Size() - Object().Size())[Axis()], 0.0f);
}

float ScrollView::NormalizedPosition() const {
    const float fraction = math::InverseLerp(0, MaxOffset(), Offset());
    return _horizontal ? fraction : 1 - fraction;
}

void ScrollView::SetNormalizedPosition(float position) {
    RebuildLayout(Content());
    SetOffset(MaxOffset() * (_horizontal ? position : 1 - position));
}

void ScrollView::ScrollTo(const SceneObject& descendant, float alignment) {
    RebuildLayout(Content());
    const auto pointOf = [&](const Rect& rect) {
        // Runs from the upper left corner at 0 to the lower right at 1, so one alignment serves
        // both axes.
        return math::Lerp(Vector2(rect.Min.x, rect.Max.y), Vector2(rect.Max.x, rect.Min.y), alignment);
    };
    // Summed from local placements, so that it also works while a window is still scaled to nothing.
    Vector3 point(pointOf(descendant.LocalRect()), 0);
    for (const SceneObject* object = &descendant; object && object != &Object(); object = object->Parent())
        point = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * point);
    const Vector2 away = Vector2(point) - pointOf(Object().LocalRect());
    // A point 200 below its goal has an `away.y` of -200, which adds 200 to the offset.
    SetOffset(Offset() + (_horizontal ? away.x : -away.y));
}

bool ScrollView::IsMoving() const {
    // Content past an end counts as moving even at no speed, or it would not be pulled back.
    return _isDragging || _velocity != 0 || Offset() < 0 || Offset() > MaxOffset();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    if (!_interactable)
        return false;
    const Vector2 moved = glm::abs(event.Position - event.PressPosition);
    const bool isAlongAxis = moved[Axis()] >= moved[1 - Axis()];
    // A drag mostly across the axis is left to an ancestor that handles drags, such as a
    // horizontal view around a vertical one. With no such ancestor it is taken anyway.
    return isAlongAxis || !Object().Parent() || !Object().Parent()->GetComponentInParent<IDragHandler>();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _velocity = 0;
    _draggedOffset = _lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float scale = Object().WorldScale()[Axis()];
    if (!_isDragging || scale == 0)
        return;
    // Pointer movement is in screen pixels, so it is divided by the scale to get design pixels.
    _draggedOffset += (_horizontal ? -event.Delta.x : event.Delta.y) / scale;
    const float within = math::Clamp(_draggedOffset, 0.0f, MaxOffset());
    const float beyond = _draggedOffset - within;
    // The stretch starts at half the pull and nears 300 without reaching it: a pull of 600 past
    // the end shows 300 * 600 / 1200 = 150.
    MoveContent(within + LongestStretch * beyond / (2 * LongestStretch + std::abs(beyond)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (_interactable)
        SetOffset(Offset() - notches * WheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0 || !IsMoving())
        return;
    if (_isDragging) {
        const float speed = (Offset() - std::exchange(_lastOffset, Offset())) / seconds;
        // Blending evens out jerky movement: at 60 frames a second each frame moves the speed a
        // third of the way to the latest one.
        _velocity = math::Lerp(_velocity, speed, seconds * 20);
        return;
    }
    const float offset = Offset() + _velocity * seconds;
    const float within = math::Clamp(offset, 0.0f, MaxOffset());
    // Exponential decay makes the return take the same time at any frame rate.
    const float beyond = (offset - within) * std::exp(-SpringRate * seconds);
    _velocity *= std::exp(-(beyond != 0 ? FrictionPastEnd : Friction) * seconds);
    if (std::abs(_velocity) < SlowestSpeed)
        _velocity = 0;
    // Decay alone would not quite arrive, so the last half pixel is dropped and the movement can
    // end.
    MoveContent(std::abs(beyond) < 0.5f ? within : within + beyond);
}

} // namespace engine
