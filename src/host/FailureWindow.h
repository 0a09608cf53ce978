#pragma once

#include <string>

namespace host {

/// Shows why the game stopped in a window of its own, for a player who started it from a desktop and sees no terminal.
/// Without a desktop (no display at all, or the offscreen or dummy video driver) it shows nothing. It returns once the
/// player has closed the window.
void ShowFailureWindow(const std::string& message);

} // namespace host
