/*
 * Writes the given JSON, unchecked, over remote-config.json in the session's data directory.
 */
#include "engine/core/Error.h"
#include "playtest/Command.h"

#include <fstream>

namespace playtest {
namespace {

const Command RemoteConfig("remote-config JSON", "publish that remote configuration, which the next start reads",
                           [](Session& game, Arguments& arguments) {
                               std::ofstream file(game.DataDirectory() / "remote-config.json");
                               // The flush forces the write before the test. Otherwise an error
                               // could surface only when the file closes, and go unnoticed.
                               if (!(file << arguments.Verbatim() << std::flush))
                                   engine::Fail("Can't write the remote configuration");
                           });

} // namespace

} // namespace playtest
