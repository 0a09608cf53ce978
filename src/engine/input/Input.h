#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class PointerButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class Key { Escape, Enter, Backspace, Tab, Space, Left, Right, Up, Down };

struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;
};

/// One thing that the player did. Positions are screen pixels.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };
    static constexpr int Mouse = -1;

    Kind What = Kind::PointerMove;
    Vector2 Position;
    /// A finger's number, or `Mouse`.
    int Pointer = Mouse;
    PointerButton Button = PointerButton::Left;
    /// Notches; positive is away from the player.
    float Wheel = 0;
    Key PressedKey = Key::Escape;
    std::string Text;
};

/// The state of the mouse, the fingers and the keyboard in this frame. The first finger also acts as the mouse.
class Input {
public:
    /// Queues an event for the start of the next frame.
    static void Post(InputEvent event);
    static Event<const InputEvent&>& Received();

    static Vector2 MousePosition();
    static bool IsMouseHeld(PointerButton button = PointerButton::Left);
    static bool WasMousePressed(PointerButton button = PointerButton::Left);
    static bool WasMouseReleased(PointerButton button = PointerButton::Left);
    static const std::vector<Touch>& Touches();
    static bool WasKeyPressed(Key key);
};

} // namespace engine
