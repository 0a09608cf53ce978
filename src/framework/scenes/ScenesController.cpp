/*
 * Identifies scenes by build index, the position of a scene's name in the file list, and treats a
 * scene as loaded when a root object bears that name. Nothing is cached: names and loaded scenes
 * are gathered afresh for each call. The one piece of state kept is the chosen scene in the local
 * `ActiveScene`.
 */
#include "framework/scenes/ScenesController.h"

#include "engine/assets/Resources.h"

namespace framework {
namespace {

struct LoadedScene {
    int BuildIndex = 0;
    Ref<SceneObject> Root;
};

struct ActiveScene {
    LoadedScene Chosen;
};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names = Resources::List("Scenes", ".xml");
    // "Scenes/Core" becomes "Core"; a name without a slash stays whole, since `npos + 1` wraps to
    // 0.
    for (std::string& name : names)
        name.erase(0, name.find('/') + 1);
    return names;
}

std::vector<LoadedScene> LoadedScenes() {
    const auto names = SceneNames();
    std::vector<LoadedScene> scenes;
    for (SceneObject* root : Scene::Roots()) {
        if (const auto name = std::ranges::find(names, root->Name()); name != names.end())
            scenes.push_back({static_cast<int>(name - names.begin()), root});
    }
    return scenes;
}

LoadedScene FindLoaded(int index) {
    for (const LoadedScene& scene : LoadedScenes()) {
        if (scene.BuildIndex == index)
            return scene;
    }
    Fail("Scene {0} is not loaded", index);
}

} // namespace

void ScenesController::LoadScene(int index, LoadSceneMode mode) {
    // Looked up first, so that an index out of range throws before any scene is destroyed.
    const std::string name = SceneNames().at(static_cast<size_t>(index));
    if (mode == LoadSceneMode::Single) {
        for (const LoadedScene& scene : LoadedScenes())
            scene.Root->Destroy();
    }
    Resources::LoadScene(name);
}

Task<> ScenesController::LoadSceneAsync(int index, LoadSceneMode mode) {
    co_await Yield();
    LoadScene(index, mode);
}

Task<> ScenesController::LoadAndActiveSceneAsync(int index) {
    co_await LoadSceneAsync(index, LoadSceneMode::Additive);
    SetActiveScene(index);
}

Task<> ScenesController::UnloadSceneAsync(int index) {
    co_await Yield();
    // Searched after the yield, so the scene must be loaded by then, not at the call.
    FindLoaded(index).Root->Destroy();
}

int ScenesController::SceneCount() {
    return static_cast<int>(LoadedScenes().size());
}

int ScenesController::GetActiveScene() {
    const LoadedScene& chosen = Local<ActiveScene>().Chosen;
    return chosen.Root ? chosen.BuildIndex : GetActiveScene(0);
}

// With scenes 2 and 5 loaded in that order, position 1 gives 5.
int ScenesController::GetActiveScene(int index) {
    return LoadedScenes().at(static_cast<size_t>(index)).BuildIndex;
}

void ScenesController::SetActiveScene(int index) {
    Local<ActiveScene>().Chosen = FindLoaded(index);
}

} // namespace framework
