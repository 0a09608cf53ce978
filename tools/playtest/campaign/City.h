#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// Empties the gold mine, if it is full.
void CollectMinedGold(Player& player);
/// Builds and upgrades whatever costs little more than a champion's level.
void DevelopCity(Player& player);
/// The levels of the town hall, the mine, the workshop and the forge, such as "3/6/5/2".
std::string DescribeCity();

} // namespace playtest
