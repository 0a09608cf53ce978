#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// Promotes whoever has the souls, fills the slots, swaps in much rarer champions, and spends the gold on levels.
void ImproveSquad(Player& player);
/// The price of the squad's cheapest level, against which the player weighs every other use of gold.
int NextChampionLevelPrice();
/// Such as "Wren 12 Rare, Pip 11 Uncommon".
std::string DescribeSquad();

} // namespace playtest
