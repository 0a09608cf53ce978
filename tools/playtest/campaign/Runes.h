#pragma once

#include "playtest/driver/Player.h"

namespace playtest {

/// When there are new rune stones, merges the spare ones and puts the rarest into the slots.
void ArrangeRunes(Player& player);

} // namespace playtest
