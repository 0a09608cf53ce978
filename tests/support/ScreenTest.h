#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/Frame.h"
#include "playtest/driver/Player.h"
#include "support/EngineTest.h"

namespace tests {

/// An engine test that taps and looks at the screen. (To test the whole game, make a `playtest::Session` instead.)
class ScreenTest : public EngineTest {
protected:
    /// Puts an object tree, written in place, on stage and lets it lay itself out.
    engine::SceneObject& Show(std::string xml) {
        const std::string path = fmt::format("Test/Tree{0}", ++_trees);
        engine::Resources::MountText(path + ".xml", std::move(xml));
        engine::SceneObject& root = engine::Resources::LoadTemplate(path).Clone(nullptr);
        RunFrames();
        return root;
    }

    static engine::Bitmap Screenshot() { return engine::Frame::CaptureScreen(); }

    playtest::Player ThePlayer;

private:
    int _trees = 0;
};

} // namespace tests
