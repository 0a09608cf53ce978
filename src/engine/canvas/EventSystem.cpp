/*
 * Finds the object under a pointer and turns presses, moves and releases into handler calls on it
 * or on its nearest fitting ancestor. Down fixes the targets of a press, Move may turn the press
 * into a drag, which rules out the click, and Up ends it. Raycast searches the interface first and
 * the cameras' worlds after that. One dispatcher holds the press, the hovered objects and the
 * selection.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// In design pixels.
constexpr float DragThreshold = 24;

// Walks up to the root, so one enabled group that isn't interactable turns off everything below
// it, whatever the groups in between say.
bool IsInteractable(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable())
        return false;
    return !object.Parent() || IsInteractable(*object.Parent());
}

// Collects references instead of calling at once, since a handler may add or remove components,
// which would upset a loop over them.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject* object) {
    std::vector<Ref<Handler>> handlers;
    if (!object)
        return handlers;
    for (const auto& component : object->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
            handlers.emplace_back(handler);
    }
    return handlers;
}

// Climbs to the first object with an active handler of at least one of the given kinds. If that
// object isn't interactable the result is null and not a handler further up, so a disabled button
// doesn't hand its tap to what contains it.
template <class... Handlers>
SceneObject* Nearest(SceneObject* object) {
    while (object && (HandlersOn<Handlers>(object).empty() && ...))
        object = object->Parent();
    return object && IsInteractable(*object) ? object : nullptr;
}

// Tests each reference again right before its call, because an earlier handler may have destroyed
// the component.
template <class Handler, class Parameter, class Argument>
void Send(const SceneObject* object, void (Handler::*method)(Parameter), const Argument& argument) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(object)) {
        if (handler)
            Log::Guard([&] { (*handler.*method)(argument); });
    }
}

class Dispatcher {
public:
    Ref<SceneObject> Selected;

private:
    // What one press is bound to: Hit is the object under it, Pressed gets the release, Clicked
    // gets the click, and Dragged stays null until a drag finds a taker.
    struct Press {
        int Pointer = InputEvent::Mouse;
        PointerEvent Event;
        Ref<SceneObject> Hit;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Clicked;
        Ref<SceneObject> Dragged;
        bool HasLeftItsPlace = false;
    };

    void Handle(const InputEvent& input) {
        // While a press lasts, input from other pointers is dropped, so a second finger can't
        // disturb the first.
        if (_press && input.Pointer != _press->Pointer)
            return;
        switch (input.What) {
        case InputEvent::Kind::PointerDown: return Down(input);
        case InputEvent::Kind::PointerMove: return Move(input);
        case InputEvent::Kind::PointerUp: return Up(input);
        case InputEvent::Kind::Wheel:
            return Send(Nearest<IWheelHandler>(EventSystem::Raycast(input.Position)), &IWheelHandler::OnWheel,
                        input.Wheel);
        default: return;
        }
    }

    static PointerEvent EventFor(const InputEvent& input) {
        return {input.Button, input.Position, input.Position, {}, EventSystem::Raycast(input.Position)};
    }

    void Down(const InputEvent& input) {
        if (_press)
            return;
        const PointerEvent event = EventFor(input);
        // A touch may come without an earlier move, so its target is entered here before it is
        // pressed. The target is read only after this, as the hover handlers may have destroyed
        // it.
        Hover(event);
        SceneObject* hit = event.Target.Get();
        _press =
            Press{input.Pointer, event, hit, Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit),
                  Nearest<IPointerClickHandler>(hit)};
        // Set before the handlers run, so that OnPointerDown can select something else.
        Selected = _press->Pressed;
        Send(_press->Pressed.Get(), &IPointerDownHandler::OnPointerDown, event);
    }

    void Move(const InputEvent& input) {
        const PointerEvent hover = EventFor(input);
        Hover(hover);
        if (!_press || _press->Event.Button != PointerButton::Left)
            return;
        PointerEvent& event = _press->Event;
        // The exchange returns the old position while storing the new one, so Delta is the
        // movement since the last move event.
        event.Delta = input.Position - std::exchange(event.Position, input.Position);
        event.Target = hover.Target;
        // At a screen scale of 2 the pointer has to get more than 48 pixels away from where it was
        // pressed.
        if (!_press->HasLeftItsPlace &&
            glm::distance(event.Position, event.PressPosition) > DragThreshold * Screen::Scale())
            BeginDrag(*_press);
        // In the move that begins a drag, OnDrag follows OnBeginDrag at once with the delta of
        // that move.
        Send(_press->Dragged.Get(), &IDragHandler::OnDrag, event);
    }

    static void BeginDrag(Press& press) {
        // Set even when nothing takes the drag, so the search runs once in a press. The click
        // stays possible in that case.
        press.HasLeftItsPlace = true;
        const auto wantsIt = [&](const Ref<IDragHandler>& handler) { return handler->WantsDrag(press.Event); };
        SceneObject* dragged = Nearest<IDragHandler>(press.Hit.Get());
        // An object whose handlers all decline is passed over for one further up, so a list that
        // can't scroll leaves the drag to one around it.
        while (dragged && std::ranges::none_of(HandlersOn<IDragHandler>(dragged), wantsIt))
            dragged = Nearest<IDragHandler>(dragged->Parent());
        if (!dragged)
            return;
        // From here the press can't become a click. A pressed object other than the dragged one
        // gets its release now, and is forgotten so that Up doesn't release it again.
        press.Dragged = dragged;
        press.Clicked = nullptr;
        if (press.Pressed != press.Dragged)
            Send(std::exchange(press.Pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, press.Event);
        Send(press.Dragged.Get(), &IDragHandler::OnBeginDrag, press.Event);
    }

    void Up(const InputEvent& input) {
        if (!_press || input.Button != _press->Event.Button)
            return;
        const Press press = *std::exchange(_press, std::nullopt);
        PointerEvent event = EventFor(input);
        event.PressPosition = press.Event.PressPosition;
        // Compares click targets and not the objects hit, so pressing a button's label and
        // releasing on its icon still clicks. This is settled before OnPointerUp, whose handlers
        // may change the scene. After a drag both sides can be null, and Send then does nothing.
        const bool isClick = Nearest<IPointerClickHandler>(event.Target.Get()) == press.Clicked.Get();
        Send(press.Pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
        if (isClick)
            Send(press.Clicked.Get(), &IPointerClickHandler::OnPointerClick, event);
        Send(press.Dragged.Get(), &IDragHandler::OnEndDrag, event);
        // A lifted finger points at nothing, so whatever it was over gets its exit; a mouse keeps
        // hovering.
        if (input.Pointer != InputEvent::Mouse) {
            event.Target = nullptr;
            Hover(event);
        }
    }

    /// The pointer is inside what it hits and inside every ancestor of that.
    void Hover(const PointerEvent& event) {
        std::vector<Ref<SceneObject>> inside;
        for (SceneObject* object = event.Target.Get(); object; object = object->Parent())
            inside.emplace_back(object);
        // Exits are sent before enters, and only for objects in one of the two sets. Going from a
        // button's label to its icon keeps the button in both, so the button hears nothing.
        const auto before = std::exchange(_hovered, inside);
        for (const Ref<SceneObject>& object : before) {
            if (std::ranges::count(inside, object) == 0)
                Send(object.Get(), &IPointerExitHandler::OnPointerExit, event);
        }
        for (const Ref<SceneObject>& object : inside) {
            if (std::ranges::count(before, object) == 0)
                Send(object.Get(), &IPointerEnterHandler::OnPointerEnter, event);
        }
    }

    std::optional<Press> _press;
    std::vector<Ref<SceneObject>> _hovered;
    Subscription _input = Input::Received().Subscribe([this](const InputEvent& input) { Handle(input); });
};

} // namespace

// The dispatcher subscribes to input when it is constructed, so asking for it is enough.
void EventSystem::Start() {
    Local<Dispatcher>();
}

SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    if (!Rect{Vector2(), Screen::Size()}.Contains(screenPoint))
        return nullptr;
    SceneObject* hit = Raycast(CollectInterface(), screenPoint);
    // Cameras are tried from the back of the list. One that draws into a target is skipped, as its
    // picture isn't placed on the screen by itself.
    for (auto cameras = CollectCameras(); !hit && !cameras.empty(); cameras.pop_back()) {
        if (!cameras.back()->Target())
            hit = Raycast(CollectWorld(*cameras.back()), screenPoint);
    }
    return hit;
}

SceneObject* EventSystem::Raycast(const std::vector<DrawItem>& items, Vector2 screenPoint) {
    // Going backwards meets what is drawn last, and so lies on top, first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->CatchesPointers || !item->Clip.Contains(screenPoint))
            continue;
        const auto local = item->View.PlaneOf(*item->Object).ToLocal(screenPoint);
        if (local && item->Object->LocalRect().Contains(*local))
            return item->Object;
    }
    return nullptr;
}

SceneObject* EventSystem::ClickTargetAt(Vector2 screenPoint) {
    return Nearest<IPointerClickHandler>(Raycast(screenPoint));
}

SceneObject* EventSystem::Selected() {
    return Local<Dispatcher>().Selected.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    Local<Dispatcher>().Selected = object;
}

} // namespace engine
