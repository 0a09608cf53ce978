#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// The progress in tests/play/saves/`name`.json, with a JSON merge patch applied. The text "all" in place of the list
/// of completed tutorials stands for every tutorial that is shown only once.
std::string PreparedSave(const std::string& name, std::string_view patch = {});

/// Runs until the main window is on top and takes taps, closing the pop-ups that offer themselves on the way.
void ReachMainWindow(Player& player);

} // namespace playtest
