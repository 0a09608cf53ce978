#pragma once

namespace playtest {

/// Makes the game's own texts available for the rest of an engine run that does not start the game.
void UseRealTexts();

} // namespace playtest
