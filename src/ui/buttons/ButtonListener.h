#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "framework/Prelude.h"

namespace ui {

class IInputService;

/// The one tappable component: it asks the input service whether it may act, runs its actions, and tells the
/// `ChangeStateElement`s below it how to look.
class ButtonListener : public Component,
                       public IPointerClickHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
public:
    static constexpr bool NeedsRect = true;

    /// Until this is called, nothing blocks any button.
    static void SetInputService(IInputService& inputService);

    void SetClickAction(Action action) { _onClick = std::move(action); }
    void SetDownAction(Action action) { _onDown = std::move(action); }
    void SetUpAction(Action action) { _onUp = std::move(action); }
    void SetEnterAction(Action action) { _onEnter = std::move(action); }
    void SetExitAction(Action action) { _onExit = std::move(action); }
    void ClearEvents();

    /// A locked button only looks locked, unless it is also made not interactable.
    void SetLocked(bool isLocked, bool shouldChangeInteractable = false);
    void SetSelected(bool isSelected);
    bool IsLocked() const { return _isLocked; }
    bool IsSelected() const { return _isSelected; }
    bool IsPressed() const { return IsInputAvailable() && _isPointerDown; }
    bool IsHighlighted() const { return IsInputAvailable() && _isPointerInside && !_isPointerDown; }
    bool IsInputAvailable() const;
    /// The last click that was accepted.
    const PointerEvent& ClickEventData() const { return _clickEventData; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnDisable() override;
    bool Accepts(const PointerEvent& event) const { return event.Button == PointerButton::Left && IsInputAvailable(); }
    void SetPointerDown(bool isDown);
    void SetPointerInside(bool isInside);

    bool _isInteractable = true;
    /// Its clicks pass every blocker, and the tutorial does not hear of them.
    bool _isIgnoreTutorialBlock = false;
    Action _onClick;
    Action _onDown;
    Action _onUp;
    Action _onEnter;
    Action _onExit;
    PointerEvent _clickEventData;
    bool _isSelected = false;
    bool _isLocked = false;
    bool _isPointerDown = false;
    bool _isPointerInside = false;

    FIELDS(_isInteractable, _isIgnoreTutorialBlock)
};

} // namespace ui
