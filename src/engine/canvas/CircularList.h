#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

/// The base of the views that a `CircularList` shows its contents in.
class ListBox : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr int NoContent = -1;

    /// The index of the content that it shows.
    int ContentId() const { return _contentId; }

private:
    friend class CircularList;
    int _contentId = NoContent;
};

/// A line of contents with one of them in focus at its middle. A few boxes go round to show them all: the one that
/// leaves at one end comes back at the other. It moves on unscaled time, even while it is hidden.
class CircularList final : public Component, public IDragHandler, public IWheelHandler {
public:
    static constexpr bool NeedsRect = true;

    /// Fills a box with the content of its `ContentId`.
    using Binder = std::function<void(ListBox& box)>;

    /// Makes the boxes if there are none, fills them, and reports the focus.
    void Initialize(int contentCount, Binder bind, int focusedContentId = 0);
    /// Fills every box again, staying where it is or jumping to that content.
    void Refresh(std::optional<int> focusedContentId = {});
    /// Scrolls to a content. `MovementEnded` always follows, in a later frame.
    void SelectContentId(int contentId);

    int ContentCount() const { return _contentCount; }
    int FocusedContentId() const { return math::Clamp(math::RoundToInt(_position), 0, LastContentId()); }
    /// Null until it is initialised.
    ListBox* FocusedBox() const { return _focusedBox.Get(); }
    bool IsMoving() const { return _isDragging || _destination; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable);

    /// Raised before the box is first filled.
    Event<ListBox&> BoxCreated;
    /// With the previous box (null at first) and the present one.
    Event<ListBox*, ListBox&> FocusingBoxChanged;
    Event<> MovementEnded;

    bool WantsDrag(const PointerEvent&) const override { return _interactable && _contentCount > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnDisable() override { LetGo(); }

    int LastContentId() const { return std::max(_contentCount - 1, 0); }
    /// From one content to the next, in design pixels.
    Vector2 Step() const;
    /// How many steps lie between the middle and the parent's edges, towards the first and the last content.
    std::pair<float, float> StepsToParentEdges() const;
    float ClampPosition(float position, float slack = 0) const;
    void HeadFor(float position);
    void LetGo();
    void Move();
    void PlaceBoxes(bool refillsAll);

    Ref<ListBox> _box;
    int _boxCount = 5;
    float _spacing = 400;
    bool _horizontal = false;
    /// Contents run leftward or upward instead.
    bool _reversed = false;
    /// Comes to rest with a content exactly in the middle.
    bool _snaps = true;
    /// The scale of the boxes one step or more from the middle.
    float _sideScale = 1;
    /// How many contents short of each end it stops.
    float _startInset = 0;
    float _endInset = 0;
    /// It stops when its ends reach the parent's edges instead of its own middle, whatever the parent's size.
    bool _fillsParent = false;
    bool _interactable = true;

    Binder _bind;
    int _contentCount = 0;
    std::vector<Ref<ListBox>> _boxes;
    Ref<ListBox> _focusedBox;
    std::optional<int> _reportedFocus;
    /// The content at the middle, with a fraction between two.
    float _position = 0;
    float _lastPosition = 0;
    float _velocity = 0;
    float _unspentNotches = 0;
    std::optional<float> _destination;
    bool _isDragging = false;

    FIELDS(_box, _boxCount, _spacing, _horizontal, _reversed, _snaps, _sideScale, _startInset, _endInset, _fillsParent,
           _interactable)
};

} // namespace engine
