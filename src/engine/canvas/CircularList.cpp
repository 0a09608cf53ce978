/*
 * Scrolls a line of contents by changing one fractional position and laying out a ring of boxes
 * around it. Drags change the position directly, while selections, flings and the wheel set a
 * destination that Move approaches on each engine update. Both ways lead to PlaceBoxes, which
 * binds the boxes whose content changed and reports a new focus. Initialize has to come first,
 * since it creates the boxes and stores the binder that PlaceBoxes calls.
 */
#include "engine/canvas/CircularList.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float ApproachRate = 9;
/// A fling carries on as far as its speed would take it in this time.
constexpr float FlingSeconds = 0.15f;
/// In contents.
constexpr float Overshoot = 0.3f;
constexpr float CloseEnough = 0.002f;

} // namespace

REGISTER_COMPONENT(ListBox)
REGISTER_COMPONENT(CircularList)

void CircularList::Initialize(int contentCount, Binder bind, int focusedContentId) {
    _contentCount = std::max(contentCount, 0);
    _bind = std::move(bind);
    // A later call keeps the boxes and the subscription, and replaces only the count, the binder
    // and what is shown.
    if (_boxes.empty()) {
        if (_box->Object().IsChildOf(Object()))
            _box->Object().SetActive(false);
        while (std::ssize(_boxes) < std::max(_boxCount, 1))
            BoxCreated.Invoke(*_boxes.emplace_back(Instantiate(*_box, &Object())));
        Keep(Engine::Current().On(Phase::Update, [this] { Move(); }));
    }
    // Forgetting the reported focus makes Refresh raise FocusingBoxChanged even if the same
    // content stays in focus, as long as there is any content.
    _reportedFocus.reset();
    Refresh(focusedContentId);
}

void CircularList::Refresh(std::optional<int> focusedContentId) {
    if (focusedContentId) {
        _position = ClampPosition(static_cast<float>(*focusedContentId));
        // A movement under way is redirected to the new place rather than dropped, so
        // MovementEnded still follows.
        if (_destination)
            _destination = _position;
    }
    PlaceBoxes(true);
}

void CircularList::SelectContentId(int contentId) {
    // With the flag cleared the rest of the drag does nothing, so letting go can't replace the
    // chosen destination with a fling.
    _isDragging = false;
    HeadFor(static_cast<float>(contentId));
}

void CircularList::SetInteractable(bool isInteractable) {
    _interactable = isInteractable;
    if (!isInteractable)
        LetGo();
}

Vector2 CircularList::Step() const {
    return (_horizontal ? Vector2(1, 0) : Vector2(0, -1)) * (_reversed ? -_spacing : _spacing);
}

void CircularList::HeadFor(float position) {
    _destination = ClampPosition(_snaps ? std::round(position) : position);
}

std::pair<float, float> CircularList::StepsToParentEdges() const {
    const Vector2 step = Step() * Vector2(Object().WorldScale());
    if (!Object().Parent() || step == Vector2())
        return {};
    const Rect parent = Object().Parent()->WorldRect();
    const auto stepsTo = [&](Vector2 corner) {
        // Projects onto the step, which gives a signed number of steps: a corner 600 from the
        // center along a step of 400 is 1.5 steps ahead.
        return glm::dot(corner - Object().WorldRect().Center(), step) / glm::dot(step, step);
    };
    const auto [behind, ahead] = std::minmax({stepsTo(parent.Min), stepsTo(parent.Max)});
    return {-behind, ahead};
}

float CircularList::ClampPosition(float position, float slack) const {
    const auto [behind, ahead] = _fillsParent ? StepsToParentEdges() : std::pair(0.0f, 0.0f);
    // With 10 contents, no insets and 1.5 steps to each edge, the position stays between 1.5 and
    // 7.5. With too few contents for that, last is raised to first and the list rests there.
    const float first = _startInset + behind;
    const float last = std::max(static_cast<float>(LastContentId()) - _endInset - ahead, first);
    return math::Clamp(position, first - slack, last + slack);
}

void CircularList::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _destination.reset();
    _lastPosition = _position;
    _velocity = 0;
}

void CircularList::OnDrag(const PointerEvent& event) {
    const Vector2 step = Step() * Vector2(Object().WorldScale());
    if (!_isDragging || step == Vector2())
        return;
    // The contents follow the pointer, so the position goes the other way: a move of 200 along a
    // step of 400 lowers it by 0.5.
    const float moved = glm::dot(event.Delta, step) / glm::dot(step, step);
    _position = ClampPosition(_position - moved, Overshoot);
    PlaceBoxes(false);
}

void CircularList::OnEndDrag(const PointerEvent&) {
    LetGo();
}

void CircularList::LetGo() {
    // Only a drag under way starts a fling, so disabling an idle list leaves its destination
    // alone. At 4 contents a second from position 2 the fling aims for 2.6, which snapping rounds
    // to 3.
    if (std::exchange(_isDragging, false))
        HeadFor(_position + _velocity * FlingSeconds);
}

void CircularList::OnWheel(float notches) {
    if (!_interactable || _isDragging)
        return;
    // A touch pad sends fractions of a notch, which snapping would round away one by one.
    _unspentNotches += notches;
    const float steps = _snaps ? std::trunc(_unspentNotches) : _unspentNotches;
    // Two events of 0.6 notches make 1.2: one step is taken and 0.2 is kept for the next event.
    _unspentNotches -= steps;
    // Counting from a pending destination lets quick notches add up.
    if (steps != 0)
        HeadFor(_destination.value_or(_position) + (_reversed ? steps : -steps));
}

void CircularList::Move() {
    const float seconds = Time::UnscaledDeltaTime();
    // At 60 frames a second the velocity goes a third of the way to the newly measured speed in
    // each frame, which evens out jerky pointer movement.
    if (_isDragging && seconds > 0)
        _velocity =
            math::Lerp(_velocity, (_position - std::exchange(_lastPosition, _position)) / seconds, seconds * 20);
    if (!_destination)
        return;
    // The exponential makes the approach independent of the frame rate: about 14% of the distance
    // is left after 0.22 seconds, however many frames that took.
    _position = math::Lerp(*_destination, _position, std::exp(-ApproachRate * seconds));
    const bool hasArrived = std::abs(_position - *_destination) < CloseEnough;
    // The destination is cleared before MovementEnded is raised, so a handler can set a new one.
    if (hasArrived)
        _position = *std::exchange(_destination, std::nullopt);
    PlaceBoxes(false);
    if (hasArrived)
        MovementEnded.Invoke();
}

void CircularList::PlaceBoxes(bool refillsAll) {
    const int count = static_cast<int>(_boxes.size());
    const auto boxFor = [&](int id) -> ListBox& {
        // Adding the count keeps the index from going negative: with 5 boxes, id -1 gives box 4.
        return *_boxes.at(static_cast<size_t>((id % count + count) % count));
    };
    const int focus = FocusedContentId();
    // With 5 boxes at position 3.2 the ids run from 1 to 5. The clamp makes sure that the focused
    // content is among them.
    const int first =
        math::Clamp(math::FloorToInt(_position - static_cast<float>(count) / 2) + 1, focus - count + 1, focus);
    for (int id = first; id < first + count; ++id) {
        ListBox& box = boxFor(id);
        const bool hasContent = id >= 0 && id < _contentCount;
        const float fromMiddle = static_cast<float>(id) - _position;
        box.Object().SetAnchoredPosition(Step() * fromMiddle);
        box.Object().SetLocalScale(Vector3(math::Lerp(1.0f, _sideScale, std::abs(fromMiddle))));
        box.Object().SetActive(hasContent);
        // A box that only moves keeps its content; it is bound again when it takes on another id
        // or when everything is refilled.
        const int previous = std::exchange(box._contentId, hasContent ? id : ListBox::NoContent);
        if (hasContent && (refillsAll || previous != id))
            _bind(box);
    }
    if (_contentCount > 0 && std::exchange(_reportedFocus, focus) != focus) {
        ListBox& box = boxFor(focus);
        FocusingBoxChanged.Invoke(std::exchange(_focusedBox, box).Get(), box);
    }
}

} // namespace engine
