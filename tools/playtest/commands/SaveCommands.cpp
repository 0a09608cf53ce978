/*
 * Commands that bring the game to a known state, either by a restart on a prepared save or by a
 * return to the main window.
 */
#include "playtest/Command.h"
#include "playtest/driver/Saves.h"

namespace playtest {
namespace {

const Command LoadSave("load-save NAME [JSON]", "start again from tests/play/saves/NAME.json, with that merged in",
                       [](Session& game, Arguments& arguments) {
                           const std::string name = arguments.Word();
                           // Without JSON there is nothing to merge, and an empty text is passed
                           // on.
                           game.Restart(PreparedSave(name, arguments.IsEmpty() ? "" : arguments.Verbatim()));
                       });

const Command Home("home", "wait for the main window, closing the windows that cover it",
                   [](Session& game, Arguments&) { ReachMainWindow(game); });

} // namespace

} // namespace playtest
