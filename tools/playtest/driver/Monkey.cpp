/*
 * Drives the running game with random taps and drags until a number of actions is done or
 * something fails. Each action is a turn of one loop: act, run a few uneven frames, let the
 * watchdog look, and sometimes move the clock or restart. An action mostly just posts its events;
 * the frames that follow deliver them and throw what the game logged, so a fault surfaces close to
 * the action noted last. The choices come from the monkey's own random stream, apart from the
 * game's.
 */
#include "playtest/driver/Monkey.h"

#include "playtest/driver/Windows.h"
#include "ui/input/IInputService.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

constexpr double RestartChance = 1.0 / 600;
constexpr double RebootShare = 1.0 / 3;
constexpr double ClockJumpChance = 1.0 / 120;
constexpr double MoodChangeChance = 1.0 / 300;
constexpr int ActionsBetweenSaveChecks = 100;
constexpr size_t RememberedActions = 25;
constexpr std::array FrameLengths{0.016f, 0.016f, 0.033f, 0.1f, 0.1f, 0.25f};
constexpr std::array ClockJumpHours{0.01, 0.5, 5.0, 24.0, 24.0, 7 * 24.0, 40 * 24.0};
/// So much lies behind these buttons that they deserve more than their share of taps.
constexpr std::array Gateways{"BattleButton", "CheatsButton"};

bool IsAllowed(const SceneObject& button) {
    const auto* input = Hooks::Find<ui::IInputService>();
    return !input || input->IsInputActionAllowedFor(button);
}

} // namespace

// The seed is drawn from the game's generator, which the session has seeded, so the session must
// exist first and its seed fixes the whole run.
Monkey::Monkey(Session& game)
    : _game(game),
      _random(static_cast<uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))),
      _lastProgress(Session::StoredProgress()) {}

void Monkey::Run(int actions) {
    try {
        // The counter is a member, so the limit is a total: Run(100) and then Run(150) on the same
        // monkey does 50 more.
        for (; _done < actions; ++_done) {
            Act();
            RunFrames(Chance(0.03) ? 12 : 1 + Below(2));
            _watchdog.CheckGame();
            if (_done % ActionsBetweenSaveChecks == 0)
                Watchdog::CheckStoredProgress();
            if (_game.Options().StartsGame)
                Disturb();
        }
        Watchdog::CheckStoredProgress();
    } catch (const std::exception& failure) {
        // There may be no engine left if a restart failed, hence the test before the window is
        // asked for.
        Fail("{0}\n  Seed {1}, action {2}, top window '{3}', after:\n    {4}", failure.what(), _game.Options().Seed,
             _done, Engine::Exists() ? TopWindowName() : "", fmt::to_string(fmt::join(_lastActions, "\n    ")));
    }
    fmt::print("{0} actions, {1} restarts ({2} reboots), {3} sleeps, {4} clock moves; by window: {5}\n", _done,
               _restarts, _reboots, _sleeps, _clockMoves, _actionsByWindow);
}

// Of 1000 actions about 80 are drags, 828 tap a button and 92 tap a random point.
void Monkey::Act() {
    ++_actionsByWindow[TopWindowName()];
    if (Chance(0.08))
        return Drag();
    if (Chance(0.9))
        return TapButton();
    const Vector2 point = Anywhere();
    Note(fmt::format("tap at {0:.0f} {1:.0f}", point.x, point.y));
    Tap(point);
}

/// Sometimes a second tap follows in the same frame or the next, before the game has drawn its answer to the first.
void Monkey::TapButton() {
    const auto button = ChooseButton();
    Note(button ? "tap " + button->Object->Path() : "tap blindly, with no button in sight");
    // The point is kept by value, since the button may be gone by the second tap.
    const Vector2 point = button ? button->Point : Anywhere();
    Tap(point);
    if (!Chance(0.15))
        return;
    RunFrames(Below(2));
    const auto other = Chance(0.5) ? ChooseButton() : std::nullopt;
    Note(other ? "  and at once " + other->Object->Path() : "  and again");
    Tap(other ? other->Point : point);
}

void Monkey::Drag() {
    const auto button = Chance(0.5) ? ChooseButton() : std::nullopt;
    const Vector2 from = button ? button->Point : Anywhere();
    const Vector2 to = Anywhere();
    Note(fmt::format("drag from {0:.0f} {1:.0f} to {2:.0f} {3:.0f}", from.x, from.y, to.x, to.y));
    Input::Post({Kind::PointerDown, from});
    for (const Vector2& point : {(from + to) / 2.0f, to}) {
        RunFrames(1);
        Input::Post({Kind::PointerMove, point});
    }
    RunFrames(Below(2));
    Input::Post({Kind::PointerUp, to});
}

void Monkey::Disturb() {
    if (Chance(MoodChangeChance))
        _staysInBattle = !_staysInBattle;
    if (Chance(ClockJumpChance)) {
        // Half the time passes for real; the other half is the device clock set by hand, which pays nothing.
        const double length = ClockJumpHours.at(static_cast<size_t>(Below(std::ssize(ClockJumpHours))));
        if (Chance(0.5)) {
            Note(fmt::format("sleep {0}", length));
            _game.SleepHours(length);
            ++_sleeps;
        } else {
            const double hours = Chance(0.4) ? -length : length;
            Note(fmt::format("skip {0}", hours));
            _game.SkipHours(hours);
            ++_clockMoves;
        }
    }
    // Once the game asks to quit, RunFrames runs nothing more, so the run can go on only after a
    // restart.
    if (Engine::Current().IsQuitRequested() || Chance(RestartChance))
        Restart();
}

void Monkey::Restart() {
    Note("restart");
    ++_restarts;
    const std::string progress = Session::StoredProgress();
    // Empty progress here means that the save was deleted during the run. The game is first
    // started once without one, so a fresh start is exercised too, and then again on the last save
    // known.
    if (progress.empty() && !_lastProgress.empty()) {
        _game.Restart();
        _game.WaitUntil([] { return TopWindow() != nullptr; }, "a new game to start");
        _game.Restart(_lastProgress);
    } else {
        _lastProgress = progress;
        if (Chance(RebootShare)) {
            Note("reboot");
            ++_reboots;
            _game.Reboot();
        } else {
            _game.Restart();
        }
    }
    _watchdog.OnRestart();
    Watchdog::CheckStoredProgress();
}

std::optional<Player::Spot> Monkey::ChooseButton() {
    // A blocked button is worth a try too: it must do nothing.
    const bool heedsBlocks = Chance(0.8);
    // Appeal stays below one, so the extra point puts allowed buttons above blocked ones; a
    // blocked one is then chosen just when no allowed one can be reached.
    const auto button = Player::BestTappable(
        [&](const SceneObject& each) { return Appeal(each) + (heedsBlocks && IsAllowed(each) ? 1 : 0); });
    if (!button)
        return button;
    ++_tapsByButton[button->Object->Path()];
    if (IsAllowed(*button->Object))
        _watchdog.OnUsableButton();
    // During a spell of staying in battle the way out is withheld, and the caller gets no button.
    return _staysInBattle && TopWindowName() == "BattleWindow" && button->Object->Name() == "BackButton" ? std::nullopt
                                                                                                         : button;
}

/// Below one. What has seldom been tapped is preferred, which leads into the far corners of the game.
double Monkey::Appeal(const SceneObject& button) {
    if (std::ranges::count(Gateways, button.Name()) > 0 && Chance(0.08))
        return 0.99;
    // The exponent grows with the taps: a draw of 0.5 stays 0.5 for an untapped button, but after
    // 8 taps it becomes 0.5 cubed, 0.125.
    return std::pow(_random.Next(), std::sqrt(1.0 + _tapsByButton[button.Path()]));
}

void Monkey::Tap(Vector2 point) {
    Input::Post({Kind::PointerDown, point});
    // Mostly press and release are posted within one frame; one time in five a frame runs between
    // them.
    RunFrames(Chance(0.2) ? 1 : 0);
    Input::Post({Kind::PointerUp, point});
}

void Monkey::RunFrames(int count) {
    for (; count > 0 && !Engine::Current().IsQuitRequested(); --count) {
        Engine::Current().RunFrame(FrameLengths.at(static_cast<size_t>(Below(std::ssize(FrameLengths)))));
        _game.ThrowLoggedFault();
    }
}

Vector2 Monkey::Anywhere() {
    return Screen::Size() * Vector2{_random.Next(), _random.Next()};
}

void Monkey::Note(const std::string& what) {
    _lastActions.push_back(fmt::format("{0:.2f} s  {1}", Time::UnscaledElapsed(), what));
    Log::Info("[Monkey] {0}: {1}", _done, _lastActions.back());
    if (_lastActions.size() > RememberedActions)
        _lastActions.pop_front();
}

} // namespace playtest
