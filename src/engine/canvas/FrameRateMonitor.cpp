/*
 * Counts frames over at least half a second of unscaled time, writes their average rate and the
 * longest one to the label, and starts over.
 */
#include "engine/canvas/FrameRateMonitor.h"

#include "engine/core/Time.h"

namespace engine {

REGISTER_COMPONENT(FrameRateMonitor)

void FrameRateMonitor::OnUpdate() {
    constexpr float SampleSeconds = 0.5f;
    ++_frames;
    _seconds += Time::UnscaledDeltaTime();
    _longestFrame = std::max(_longestFrame, Time::UnscaledDeltaTime());
    if (_seconds < SampleSeconds)
        return;
    // 30 frames in 0.5 seconds show as 60 FPS.
    _label->SetText(
        fmt::format("{0:.0f} FPS, worst {1:.0f} ms", static_cast<float>(_frames) / _seconds, _longestFrame * 1000));
    _frames = 0;
    _seconds = _longestFrame = 0;
}

} // namespace engine
