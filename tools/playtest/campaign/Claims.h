#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// From the main window, takes what is waiting: star chests, road map, gifts, bestiary, quests and the pass's free
/// line.
void ClaimRewards(Player& player);
/// Makes the raids that cost no gems, and watches the adverts that the daily quest asks for.
void RaidAndWatchAdverts(Player& player);

} // namespace playtest
