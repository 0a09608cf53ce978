#pragma once

#include "framework/Prelude.h"

namespace ui {
class IInputService;
}
namespace services {
class DebugLogsService;
}

namespace app {

/// The quarters of the screen, numbered like the keys of a telephone.
enum class ScreenCorner { LeftTop = 1, RightTop = 3, LeftBottom = 7, RightBottom = 9 };

/// Follows taps through one sequence of corners. A wrong tap starts again, and may be the first of the new match.
class SequenceMatcher {
public:
    explicit SequenceMatcher(std::vector<ScreenCorner> sequence) : _sequence(std::move(sequence)) {}

    void Feed(ScreenCorner corner);
    bool IsCompleted() const { return _matchCount >= _sequence.size(); }
    void Reset() { _matchCount = 0; }

private:
    std::vector<ScreenCorner> _sequence;
    size_t _matchCount = 0;
};

/// The two hidden tap sequences of debug runs: one uploads the log, the other shows it.
class ScreenTapListener final : public Owner {
public:
    INJECT(ScreenTapListener(ui::IInputService& input, services::DebugLogsService& logs));

private:
    void ProcessTap(Vector2 position);
    void ResetMatchers();

    services::DebugLogsService& _logs;
    SequenceMatcher _sendLogsMatcher;
    SequenceMatcher _cheatMenuMatcher;
    DateTime _lastTapTime;
};

} // namespace app
