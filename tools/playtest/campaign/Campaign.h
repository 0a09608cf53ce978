#pragma once

#include "playtest/driver/Session.h"

namespace playtest {

/// Plays as a casual player would, morning and evening, until `lastStage` is won; it fails if that takes more than
/// `mostDays`. It acts only by taps and by sleeping between visits, pays no money, and prints a line a day.
void PlayCampaign(Session& game, int lastStage, int mostDays);

} // namespace playtest
