/*
 * Turns taps into corners of the screen and feeds each one to two sequence matchers. A pause that
 * is too long clears both, and in a debug run so does completing either. The matchers follow taps
 * in every run, but only a debug run acts on them.
 */
#include "app/debug/ScreenTapListener.h"

#include "engine/render/Screen.h"
#include "framework/time/DebugUtils.h"
#include "services/debug/DebugLogsService.h"
#include "ui/input/IInputService.h"

namespace app {
namespace {

using enum ScreenCorner;

constexpr double SecondsBetweenTaps = 2;

// Here y grows upwards. Both comparisons are strict, so a tap exactly on a centre line counts as
// bottom or right.
ScreenCorner ToCorner(Vector2 position) {
    // Measured for each tap, because the window can be resized.
    const Vector2 center = Screen::Size() / 2.0f;
    if (position.y > center.y)
        return position.x < center.x ? LeftTop : RightTop;
    return position.x < center.x ? LeftBottom : RightBottom;
}

} // namespace

void SequenceMatcher::Feed(ScreenCorner corner) {
    // The completed test comes first because at() throws past the end. After LeftBottom,
    // RightBottom, another LeftBottom drops the cheat count from 2 to 0, and the check below
    // raises it to 1.
    if (IsCompleted() || corner != _sequence.at(_matchCount))
        Reset();
    if (corner == _sequence.at(_matchCount))
        ++_matchCount;
}

ScreenTapListener::ScreenTapListener(ui::IInputService& input, services::DebugLogsService& logs)
    : _logs(logs),
      _sendLogsMatcher({RightBottom, RightBottom, LeftTop, RightTop, LeftBottom, LeftBottom, RightTop, LeftTop}),
      _cheatMenuMatcher({LeftBottom, RightBottom, RightBottom, RightTop, LeftTop, LeftBottom, LeftTop, RightBottom}) {
    Listen(input.ScreenTapped, [this](Vector2 position) { ProcessTap(position); });
}

void ScreenTapListener::ProcessTap(Vector2 position) {
    const DateTime now = Time::UtcNow();
    // The exchange stores this tap's time and returns the previous one, so the limit holds between
    // neighbours: taps at 0, 1.5 and 3 seconds stay in one sequence.
    if (std::exchange(_lastTapTime, now).AddSeconds(SecondsBetweenTaps) < now)
        ResetMatchers();
    _sendLogsMatcher.Feed(ToCorner(position));
    _cheatMenuMatcher.Feed(ToCorner(position));
    if (!DebugUtils::IsDebug())
        return;

    if (_sendLogsMatcher.IsCompleted()) {
        _logs.SendLogs();
        ResetMatchers();
    } else if (_cheatMenuMatcher.IsCompleted()) {
        _logs.ShowLogsWindow();
        ResetMatchers();
    }
}

void ScreenTapListener::ResetMatchers() {
    _sendLogsMatcher.Reset();
    _cheatMenuMatcher.Reset();
}

} // namespace app
