/*
 * Commands that act on the running game as a player or the machine would: waits, taps, drags,
 * typing, clock changes and restarts. Apart from the random one, each handler turns its arguments
 * into a single call on the session or the window driver. Two kinds of time are kept apart: skip
 * moves the device clock alone, while sleep lets time pass on every clock.
 */
#include "playtest/Command.h"
#include "playtest/driver/Monkey.h"
#include "playtest/driver/Windows.h"

namespace playtest {
namespace {

using namespace engine;

const Command Wait("wait SECONDS", "run frames for that long, on every clock",
                   [](Session& game, Arguments& arguments) { game.Wait(arguments.Number()); });

const Command Until("until WINDOW", "run until that window is on top and still",
                    [](Session& game, Arguments& arguments) { WaitForWindow(game, arguments.Word()); });

// The whole rest of the line is the target, so a visible text may contain spaces.
const Command Tap("tap TARGET", "tap an object, given by name, path or visible text; Name[1] is the second of its name",
                  [](Session& game, Arguments& arguments) { game.Tap(arguments.Rest()); });

const Command Drag("drag TARGET DX DY", "drag from an object by design pixels, y up",
                   [](Session& game, Arguments& arguments) {
                       // Taken as one word, unlike the target of a tap, because the two distances
                       // follow it.
                       const std::string target = arguments.Word();
                       // The braces matter: in a braced list the values are evaluated from left to
                       // right, so the first number is surely DX and the second DY. A call with
                       // parentheses would not promise that.
                       game.Drag(target, Vector2{arguments.Number(), arguments.Number()});
                   });

const Command Type("type TEXT", "type into the focused field",
                   [](Session& game, Arguments& arguments) { game.Type(arguments.Rest()); });

const Command Skip("skip HOURS",
                   "set the device clock forward or back, as a player does; within a boot the game's time "
                   "does not follow",
                   [](Session& game, Arguments& arguments) { game.SkipHours(arguments.Number()); });

const Command Sleep("sleep HOURS",
                    "let that much real time pass on every clock with no frames, as when the machine "
                    "sleeps or the game lies closed",
                    [](Session& game, Arguments& arguments) { game.SleepHours(arguments.Number()); });

const Command Restart("restart", "quit and start again on the same data and the same boot",
                      [](Session& game, Arguments&) { game.Restart(); });

const Command Reboot("reboot",
                     "quit and start again on the same data after the machine restarts: a new boot id and "
                     "boot clock, while the device clock goes on",
                     [](Session& game, Arguments&) { game.Reboot(); });

// A new Monkey is made for each run, so nothing it keeps in itself carries over from one command
// to the next.
const Command MonkeyCommand("monkey ACTIONS",
                            "seeded random taps and drags, with restarts, sleeps and clock moves between",
                            [](Session& game, Arguments& arguments) { Monkey(game).Run(arguments.Integer()); });

} // namespace

} // namespace playtest
