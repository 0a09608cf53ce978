#pragma once

#include "engine/core/Log.h"

#include <optional>
#include <string>

namespace playtest {

/// What must hold whatever a player does to the game. Each check throws when it does not.
class Watchdog {
public:
    Watchdog();

    /// No error was logged, no resource is negative, and nothing has held the player up for too long.
    void CheckGame();
    /// The stored progress can be read, and has no negative amount in it.
    static void CheckStoredProgress();

    /// The player has found a button that the input blockers let through.
    void OnUsableButton();
    /// The engine's time starts over.
    void OnRestart();

private:
    /// Tells for how long something has stayed the same.
    struct Stopwatch {
        double SecondsOf(const std::string& current);

        std::string Value;
        double Since = 0;
    };

    void CheckNotStuck();

    std::optional<std::string> _error;
    engine::Subscription _watchingLog;
    double _lastUsableButton = 0;
    Stopwatch _tutorialStep;
    Stopwatch _topWindow;
};

} // namespace playtest
