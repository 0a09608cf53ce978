/*
 * Defines the command that hands a level and a number of days to PlayCampaign.
 */
#include "playtest/Command.h"
#include "playtest/campaign/Campaign.h"

namespace playtest {
namespace {

const Command Play("play-campaign LEVEL DAYS", "play by taps alone, twice a day, and win that level within those days",
                   [](Session& game, Arguments& arguments) {
                       // Read before the call, whose arguments could otherwise be evaluated in
                       // either order.
                       const int level = arguments.Integer();
                       PlayCampaign(game, level, arguments.Integer());
                   });

} // namespace
} // namespace playtest
