/*
 * Gathers posted events and turns them into the state of the mouse, touches and keys for one
 * frame. `Post` only queues; the `Phase::Input` pass drops the previous frame's presses, releases
 * and keys, then takes the queued events in order, recording each before announcing it through
 * `Received`. The queries read that same state, so handlers already see the event they are told
 * of.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <set>

namespace engine {
namespace {

struct InputState {
    std::vector<InputEvent> Queue;
    Event<const InputEvent&> Received;
    Vector2 MousePosition;
    std::set<PointerButton> Held;
    std::set<PointerButton> Pressed;
    std::set<PointerButton> Released;
    std::set<Key> Keys;
    std::vector<Touch> Touches;
    Subscription Pass = Engine::Current().On(Phase::Input, [this] { BeginFrame(); });

    void BeginFrame() {
        Pressed.clear();
        Released.clear();
        Keys.clear();
        std::erase_if(Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
        for (Touch& touch : Touches)
            touch.Phase = TouchPhase::Stationary;

        // Events that a handler posts go to the emptied queue and wait for the next frame, and do
        // not disturb this loop.
        std::vector<InputEvent> events = std::exchange(Queue, {});
        for (auto event = events.begin(); event != events.end(); ++event) {
            // A touch shorter than a frame ends in the next one, so that both of its phases are seen.
            if (event->What == InputEvent::Kind::PointerUp && BeganThisFrame(event->Pointer)) {
                // The rest goes back ahead of anything handlers posted, which keeps the order.
                // With down and up for finger 3 in one queue, this frame shows Began and the next
                // shows Ended.
                Queue.insert(Queue.begin(), event, events.end());
                break;
            }
            Record(*event);
            Log::Guard([&] { Received.Invoke(*event); });
        }
    }

    bool BeganThisFrame(int pointer) const {
        return std::ranges::any_of(
            Touches, [&](const Touch& touch) { return touch.Id == pointer && touch.Phase == TouchPhase::Began; });
    }

    void Record(const InputEvent& event) {
        using enum InputEvent::Kind;
        if (event.What == KeyDown)
            Keys.insert(event.PressedKey);
        if (event.What != PointerDown && event.What != PointerMove && event.What != PointerUp)
            return;
        if (event.Pointer != InputEvent::Mouse) {
            RecordTouch(event);
            // Only the finger at the front of the list goes on to drive the mouse. An ended touch
            // keeps its place until the next frame, so the release of that finger still gets
            // through.
            if (Touches.empty() || Touches.front().Id != event.Pointer)
                return;
        }
        MousePosition = event.Position;
        if (event.What == PointerDown) {
            Held.insert(event.Button);
            Pressed.insert(event.Button);
        } else if (event.What == PointerUp) {
            Held.erase(event.Button);
            Released.insert(event.Button);
        }
    }

    void RecordTouch(const InputEvent& event) {
        if (event.What == InputEvent::Kind::PointerDown) {
            std::erase_if(Touches, [&](const Touch& touch) { return touch.Id == event.Pointer; });
            Touches.push_back({event.Pointer, TouchPhase::Began, event.Position});
        } else if (const auto touch = std::ranges::find(Touches, event.Pointer, &Touch::Id); touch != Touches.end()) {
            touch->Position = event.Position;
            // Began outlasts moves in the same frame; only the position follows them.
            if (touch->Phase != TouchPhase::Began)
                touch->Phase = event.What == InputEvent::Kind::PointerUp ? TouchPhase::Ended : TouchPhase::Moved;
        }
    }
};

} // namespace

void Input::Post(InputEvent event) {
    // A fast mouse reports many moves in a frame, and each would cost a search of the whole scene.
    const auto isSameMove = [&](const InputEvent& other) {
        return other.What == InputEvent::Kind::PointerMove && event.What == other.What &&
               event.Pointer == other.Pointer;
    };
    std::vector<InputEvent>& queue = Local<InputState>().Queue;
    // Only the last queued event is compared, so a move never crosses a press: move, move, down,
    // move becomes move, down, move.
    if (!queue.empty() && isSameMove(queue.back()))
        queue.pop_back();
    queue.push_back(std::move(event));
}

Event<const InputEvent&>& Input::Received() {
    return Local<InputState>().Received;
}

Vector2 Input::MousePosition() {
    return Local<InputState>().MousePosition;
}

bool Input::IsMouseHeld(PointerButton button) {
    return Local<InputState>().Held.contains(button);
}

// A mouse click that begins and ends within one frame counts as both pressed and released, though
// no longer held.
bool Input::WasMousePressed(PointerButton button) {
    return Local<InputState>().Pressed.contains(button);
}

bool Input::WasMouseReleased(PointerButton button) {
    return Local<InputState>().Released.contains(button);
}

const std::vector<Touch>& Input::Touches() {
    return Local<InputState>().Touches;
}

bool Input::WasKeyPressed(Key key) {
    return Local<InputState>().Keys.contains(key);
}

} // namespace engine
