#include "playtest/Command.h"
#include "playtest/driver/Tutorials.h"

namespace playtest {
namespace {

const Command Follow("follow-tutorial", "tap what the tutorials ask for, until they end or wait for the game",
                     [](Session& game, Arguments&) { FollowTutorial(game); });

} // namespace
} // namespace playtest
