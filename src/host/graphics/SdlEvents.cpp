/*
 * Drains SDL's event queue and hands each event to the engine, as posted input or as a quit,
 * low-memory or focus signal. Mouse and touch positions both pass through the display's ToScreen,
 * so they reach the engine in the same screen pixels. That needs the display's FitScreen to have
 * run for the current window size.
 */
#include "host/graphics/SdlEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/LetterKeys.h"

#include <map>

namespace host {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

// Letters are missing here because Handle works them out from their codes.
const std::map<SDL_Keycode, Key> Keys{
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},      {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
};

const std::map<int, PointerButton> Buttons{
    {SDL_BUTTON_LEFT, PointerButton::Left},
    {SDL_BUTTON_RIGHT, PointerButton::Right},
    {SDL_BUTTON_MIDDLE, PointerButton::Middle},
};

// Shared by mouse buttons and fingers. Handle looks kinds up with `at`, which throws for a type
// that is not listed, so a new case there needs an entry here.
const std::map<Uint32, Kind> PointerKinds{
    {SDL_MOUSEBUTTONDOWN, Kind::PointerDown}, {SDL_MOUSEBUTTONUP, Kind::PointerUp}, {SDL_FINGERDOWN, Kind::PointerDown},
    {SDL_FINGERMOTION, Kind::PointerMove},    {SDL_FINGERUP, Kind::PointerUp},
};

} // namespace

void SdlEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Log::Guard([&] { Handle(event); });
}

// Mouse events count in window units, which differ from output pixels on a dense display. Dividing
// by the window's size gives the fractions that finger events already carry.
Vector2 SdlEvents::MouseAt(int x, int y) const {
    return _display.ToScreen(Vector2(x, y) / _display.WindowSize());
}

void SdlEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Engine::Current().Quit();
    case SDL_APP_LOWMEMORY: return Engine::Current().LowMemory.Invoke();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_MOUSEMOTION: return Input::Post({Kind::PointerMove, MouseAt(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Buttons outside the table, such as those on a mouse's side, are dropped.
        if (const auto button = Buttons.find(event.button.button); button != Buttons.end())
            Input::Post({PointerKinds.at(event.type), MouseAt(event.button.x, event.button.y), InputEvent::Mouse,
                         button->second});
        return;
    case SDL_MOUSEWHEEL:
        return Input::Post({.What = Kind::Wheel,
                            .Position = MouseAt(event.wheel.mouseX, event.wheel.mouseY),
                            .Wheel = event.wheel.preciseY});
    // The low 31 bits of the 64-bit finger id tell the fingers apart, so the number that is posted
    // is never negative.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // A touch pad reports fingers too, but it is the mouse.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Input::Post({PointerKinds.at(event.type), _display.ToScreen({event.tfinger.x, event.tfinger.y}),
                         static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max())});
        return;
    // SDL's letter codes run from a to z without a gap: for c the sum is 'A' + 2, which is 'C'.
    // Repeats of a held key are posted as well.
    case SDL_KEYDOWN:
        if (const auto key = Keys.find(event.key.keysym.sym); key != Keys.end())
            Input::Post({.What = Kind::KeyDown, .PressedKey = key->second});
        else if (const SDL_Keycode code = event.key.keysym.sym; code >= SDLK_a && code <= SDLK_z)
            Input::Post({.What = Kind::KeyDown, .PressedKey = LetterKey(static_cast<char>('A' + code - SDLK_a))});
        return;
    // Typed text comes apart from the key presses, so one keystroke may post both a KeyDown and a
    // Text.
    case SDL_TEXTINPUT: return Input::Post({.What = Kind::Text, .Text = event.text.text});
    default: return;
    }
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::Current().FocusChanged.Invoke(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Engine::Current().FocusChanged.Invoke(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _isMinimized = event.event == SDL_WINDOWEVENT_MINIMIZED; return;
    default: return;
    }
}

} // namespace host
