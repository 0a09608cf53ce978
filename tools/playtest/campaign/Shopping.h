#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// Takes the bank's free lots and spends the gems on champions. It never taps a lot that costs real money.
void VisitBank(Player& player);

} // namespace playtest
