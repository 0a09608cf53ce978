#pragma once

#include "framework/environments/LatticeEnvironment.h"

namespace app {

/// Adds the main scene to the start-up one, and takes it away again.
class MainSceneLoader final : public Tracked, public ILoader {
public:
    static constexpr const char* SceneName = "MainScene";

    /// The engine loads a scene at once, so there is no progress to report.
    Task<> Load(ProgressCallback onProgress) override;
    Task<> Unload() override;

private:
    Ref<SceneObject> _scene;
};

} // namespace app
