#pragma once

#include "playtest/driver/Session.h"

namespace bench {

/// The real game from a prepared save, drawing every frame at 1080 x 1920. Pictures are rasterised and triangles are
/// made as usual, but the display throws them away, so that the time is ours and not the graphics driver's.
class DrawnGame : public playtest::Player {
public:
    /// The arguments are those of `playtest::PreparedSave`. No frame has run yet.
    explicit DrawnGame(const std::string& save, std::string_view patch = {});

    /// The processor time of each frame, in seconds, with whatever the caller did since the frame before.
    std::vector<double> FrameTimes;
    /// The same frames by the clock on the wall.
    std::vector<double> FrameWallTimes;
    /// Of the last frame.
    int DrawCalls = 0;

private:
    void FinishFrame();

    playtest::Session _session;
    double _frameStart = 0;
    double _frameWallStart = 0;
};

} // namespace bench
