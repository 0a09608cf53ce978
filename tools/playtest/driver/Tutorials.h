#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// Does what the running tutorials ask, by real taps, until none is left or one waits for something that no tap brings
/// about, such as the end of a battle. A step whose button cannot be found or tapped is a failure.
void FollowTutorial(Player& player);
/// The same for one step. False when no tutorial is running, or the step waits for the game.
bool TryFollowTutorialStep(Player& player);

} // namespace playtest
