/*
 * Turns pointer events into a button's actions and into state events for the elements that draw
 * it. Down, up, enter and exit share one test, Accepts, while a click has its own, which can
 * bypass the input service. The pressed and hovered flags change only through their two setters,
 * which broadcast on a real change.
 */
#include "ui/buttons/ButtonListener.h"

#include "engine/canvas/EventSystem.h"
#include "ui/buttons/ChangeStateElement.h"
#include "ui/input/IInputService.h"

namespace ui {
namespace {

/// An action may replace itself, so a copy runs.
void Run(const Action& action) {
    if (const Action copy = action)
        copy();
}

} // namespace

REGISTER_COMPONENT(ButtonListener)

void ButtonListener::SetInputService(IInputService& inputService) {
    Hooks::Set(inputService);
}

void ButtonListener::ClearEvents() {
    _onClick = _onDown = _onUp = _onEnter = _onExit = {};
}

void ButtonListener::SetLocked(bool isLocked, bool shouldChangeInteractable) {
    _isLocked = isLocked;
    // With the flag set, unlocking also makes the button interactable again, whatever it was
    // before.
    if (shouldChangeInteractable)
        _isInteractable = !isLocked;
    ChangeStateElement::Broadcast(Object(), ChangeStateEvent::ElementLocked, isLocked);
}

void ButtonListener::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    ChangeStateElement::Broadcast(Object(), ChangeStateEvent::ElementSelected, isSelected);
}

bool ButtonListener::IsInputAvailable() const {
    const IInputService* input = Hooks::Find<IInputService>();
    // Without an input service, only the component's own state decides.
    return IsActiveAndEnabled() && _isInteractable && (!input || input->IsInputActionAllowedFor(Object()));
}

void ButtonListener::OnPointerClick(const PointerEvent& event) {
    if (event.Button != PointerButton::Left || !IsActiveAndEnabled() || !_isInteractable)
        return;
    // The click asks a different question from the other events, so it does not go through
    // Accepts. The service is asked last, and therefore hears only of clicks that the button
    // itself would take.
    IInputService* input = _isIgnoreTutorialBlock ? nullptr : Hooks::Find<IInputService>();
    if (input && !input->IsClickAllowedFor(Object()))
        return;
    // Stored before the action runs, so that the action can read its own click.
    _clickEventData = event;
    Run(_onClick);
}

void ButtonListener::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    EventSystem::SetSelected(&Object());
    // The flag is set before the action, so IsPressed is already true inside it.
    SetPointerDown(true);
    Run(_onDown);
}

// A blocker silences the next two, but must not leave the button looking pressed or hovered.

void ButtonListener::OnPointerUp(const PointerEvent& event) {
    if (event.Button == PointerButton::Left)
        SetPointerDown(false);
    if (Accepts(event))
        Run(_onUp);
}

void ButtonListener::OnPointerExit(const PointerEvent& event) {
    if (Accepts(event))
        Run(_onExit);
    SetPointerInside(false);
}

void ButtonListener::OnPointerEnter(const PointerEvent& event) {
    if (!Accepts(event))
        return;
    // Here the action comes first, so inside it IsHighlighted does not yet count this entry.
    Run(_onEnter);
    SetPointerInside(true);
}

void ButtonListener::OnDisable() {
    // Clears both flags so that a button disabled under the pointer does not come back looking
    // pressed or hovered.
    SetPointerDown(false);
    SetPointerInside(false);
}

void ButtonListener::SetPointerDown(bool isDown) {
    // Broadcasts only when the flag flips, so releasing or disabling an idle button does not
    // restart its animations.
    if (std::exchange(_isPointerDown, isDown) != isDown)
        ChangeStateElement::Broadcast(Object(), ChangeStateEvent::ButtonPressed, isDown);
}

void ButtonListener::SetPointerInside(bool isInside) {
    if (std::exchange(_isPointerInside, isInside) != isInside)
        ChangeStateElement::Broadcast(Object(), ChangeStateEvent::MouseOver, isInside);
}

} // namespace ui
