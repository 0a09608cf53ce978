#pragma once

#include "engine/core/Random.h"
#include "playtest/driver/Session.h"
#include "playtest/driver/Watchdog.h"

#include <deque>
#include <map>

namespace playtest {

/// An impatient player who taps and drags at random on a device with uneven frames, and now and then restarts the game
/// or sets the clock. The same seed gives the same run.
class Monkey {
public:
    explicit Monkey(Session& game);

    /// Prints where it has been. Throws at the first fault, telling what led to it.
    void Run(int actions);

private:
    void Act();
    void TapButton();
    void Drag();
    void Disturb();
    void Restart();

    std::optional<Player::Spot> ChooseButton();
    double Appeal(const engine::SceneObject& button);
    void Tap(engine::Vector2 point);
    /// Stops early when the game asks to quit, as the host's loop does.
    void RunFrames(int count);

    bool Chance(double probability) { return _random.Next() < probability; }
    int Below(int limit) { return static_cast<int>(_random.Next() * limit); }
    engine::Vector2 Anywhere();
    void Note(const std::string& what);

    Session& _game;
    engine::RandomStream _random;
    Watchdog _watchdog;
    /// Put back after the monkey has deleted the progress, so that a run goes on testing the save it was given.
    std::string _lastProgress;
    /// Without such spells no battle would be fought to its end.
    bool _staysInBattle = false;
    int _done = 0;
    int _restarts = 0;
    int _reboots = 0;
    int _sleeps = 0;
    int _clockMoves = 0;
    std::map<std::string, int> _tapsByButton;
    std::map<std::string, int> _actionsByWindow;
    std::deque<std::string> _lastActions;
};

} // namespace playtest
