#pragma once

#include "playtest/driver/Player.h"

namespace ui {
class TutorialElement;
}

namespace playtest {

/// The newest running tutorial, which is the one that a player sees; null when there is none.
ui::TutorialElement* TopTutorial();

/// Does what the running tutorials ask, by real taps, until none is left or one waits for something that no tap brings
/// about, such as the end of a battle. A step whose button cannot be found or tapped is a failure.
void FollowTutorial(Player& player);
/// The same for one step. False when no tutorial is running, or the step waits for the game.
bool TryFollowTutorialStep(Player& player);

} // namespace playtest
