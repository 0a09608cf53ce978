/*
 * Draws each finished frame to a display that keeps nothing, throws if the session logged a fault,
 * and only then records the frame's processor and wall time.
 */
#include "DrawnGame.h"

#include "Measures.h"
#include "engine/platform/Platform.h"
#include "engine/render/Frame.h"
#include "playtest/driver/Saves.h"

namespace bench {
namespace {

using namespace engine;

class DiscardingDisplay final : public IDisplay {
public:
    std::unique_ptr<ITexture> CreateTexture(int, int, bool) override { return std::make_unique<Texture>(); }
    void Begin(ITexture*, Pixel) override {}
    void Draw(ITexture&, std::span<const DisplayVertex>, const Rect&) override {}
    Bitmap ReadPixels() override { return {}; }
    void SavePng(const Bitmap&, const std::string&) override {}

private:
    struct Texture final : ITexture {
        void Write(int, int, BitmapView) override {}
    };
};

} // namespace

// Both clocks are read before the body restarts the session, so the first frame's times include
// preparing the save.
DrawnGame::DrawnGame(const std::string& save, std::string_view patch)
    : Player([this] { FinishFrame(); }), _frameStart(ProcessorSeconds()), _frameWallStart(WallSeconds()) {
    _session.Restart(playtest::PreparedSave(save, patch));
    Platform::Install<IDisplay>(std::make_shared<DiscardingDisplay>());
}

void DrawnGame::FinishFrame() {
    DrawCalls = Frame::Draw();
    _session.ThrowLoggedFault();
    const double now = ProcessorSeconds();
    // This reading also starts the next frame, so no time falls between two frames: readings of
    // 2.0, 2.5 and 2.75 give 0.5 and 0.25.
    FrameTimes.push_back(now - std::exchange(_frameStart, now));
    const double wallNow = WallSeconds();
    FrameWallTimes.push_back(wallNow - std::exchange(_frameWallStart, wallNow));
}

} // namespace bench
