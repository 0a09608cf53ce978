/*
 * Loads the main scene, waits one frame, and destroys it on unload.
 */
#include "app/loading/MainSceneLoader.h"

#include "engine/assets/Resources.h"

namespace app {

Task<> MainSceneLoader::Load(ProgressCallback /*onProgress*/) {
    _scene = Resources::LoadScene(SceneName);
    co_await NextFrame();
}

Task<> MainSceneLoader::Unload() {
    // Without an earlier Load there is nothing to destroy.
    if (_scene)
        _scene->Destroy();
    return {};
}

} // namespace app
