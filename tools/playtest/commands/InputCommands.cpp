#include "engine/core/Random.h"
#include "playtest/Command.h"
#include "playtest/driver/Windows.h"

namespace playtest {
namespace {

using namespace engine;

const Command Wait("wait SECONDS", "run for that long",
                   [](Session& game, Arguments& arguments) { game.Wait(arguments.Number()); });

const Command Until("until WINDOW", "run until that window is on top and still",
                    [](Session& game, Arguments& arguments) { WaitForWindow(game, arguments.Word()); });

const Command Tap("tap TARGET", "tap an object, given by name, path or visible text; Name[1] is the second of its name",
                  [](Session& game, Arguments& arguments) { game.Tap(arguments.Rest()); });

const Command Drag("drag TARGET DX DY", "drag from an object by design pixels, y up",
                   [](Session& game, Arguments& arguments) {
                       const std::string target = arguments.Word();
                       game.Drag(target, Vector2{arguments.Number(), arguments.Number()});
                   });

const Command Type("type TEXT", "type into the focused field",
                   [](Session& game, Arguments& arguments) { game.Type(arguments.Rest()); });

const Command Skip("skip HOURS", "move the calendar",
                   [](Session& game, Arguments& arguments) { game.SkipHours(arguments.Number()); });

const Command Restart("restart", "quit and start again on the same data",
                      [](Session& game, Arguments&) { game.Restart(); });

/// Mostly presses buttons, since blind taps seldom get anywhere.
void ActAtRandom(Session& game, RandomStream& random) {
    const Vector2 anywhere = Screen::Size() * Vector2{random.Next(), random.Next()};
    const double choice = random.Next();
    if (choice < 0.1)
        return game.DragFrom(anywhere, Vector2{random.Range(-600, 600), random.Range(-900, 900)});
    const auto buttons = choice < 0.85 ? Player::Tappable() : std::vector<SceneObject*>();
    const auto index = static_cast<size_t>(random.Next() * static_cast<double>(buttons.size()));
    game.TapAt(buttons.empty() ? anywhere : Player::PointOn(*buttons.at(index)).value_or(anywhere));
}

const Command Monkey("monkey TAPS", "seeded random taps and drags", [](Session& game, Arguments& arguments) {
    RandomStream random(static_cast<uint64_t>(Random::Range(0, std::numeric_limits<int>::max())));
    for (int left = arguments.Integer(); left > 0; --left) {
        ActAtRandom(game, random);
        game.RunFrames(math::FloorToInt(random.Range(0, 30)));
        if (Engine::Current().IsQuitRequested())
            game.Restart();
    }
});

} // namespace

} // namespace playtest
