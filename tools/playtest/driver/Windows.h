#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// The object of the shown window with the highest order, or null.
engine::SceneObject* TopWindow();
/// Empty when no window is shown.
std::string TopWindowName();
/// Runs until that window is on top and no window is opening or closing.
void WaitForWindow(Player& player, const std::string& name, float seconds = 120);

} // namespace playtest
