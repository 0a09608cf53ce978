#pragma once

#include "host/graphics/SdlDisplay.h"

namespace host {

/// Passes the window's events on to the engine.
class SdlEvents {
public:
    explicit SdlEvents(const SdlDisplay& display) : _display(display) {}

    void Pump();
    bool IsMinimized() const { return _isMinimized; }

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    engine::Vector2 MouseAt(int x, int y) const;

    const SdlDisplay& _display;
    bool _isMinimized = false;
};

} // namespace host
