#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {

/// A clipped window on a larger rectangle, moved by dragging (with inertia and elastic ends) and by the wheel.
/// The content is its first child unless another is bound, and starts at the upper left corner.
class ScrollView : public Clip, public IDragHandler, public IWheelHandler {
public:
    SceneObject& Content() const;
    bool IsHorizontal() const { return _horizontal; }

    /// How far the content has moved from its start, in design pixels. Setting it clamps and stops any movement.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;

    /// From 0 at the bottom or left end to 1 at the top or right end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Scrolls at once so that a descendant is at the start (0), in the middle (0.5) or at the end (1) of the view.
    void ScrollTo(const SceneObject& descendant, float alignment = 0.5f);
    void StopMovement() { _velocity = 0; }
    bool IsMoving() const;
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    /// Called once, when the content is first needed.
    virtual SceneObject& FindContent() const;
    void OnAwake() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    int Axis() const { return _horizontal ? 0 : 1; }

private:
    void MoveContent(float offset);

    OptionalRef<SceneObject> _content;
    bool _horizontal = false;
    bool _interactable = true;
    mutable Ref<SceneObject> _hungContent;
    bool _isDragging = false;
    /// Where the content would be if its ends did not resist.
    float _draggedOffset = 0;
    float _lastOffset = 0;
    float _velocity = 0;

    FIELDS(_content, _horizontal, _interactable)
};

} // namespace engine
