#pragma once

#include "framework/Prelude.h"

namespace framework {

enum class LoadSceneMode { Single, Additive };

/// Scene operations by build index: a scene's place in the sorted list of the files under "Scenes".
class ScenesController {
public:
    static void LoadScene(int index, LoadSceneMode mode);
    static Task<> LoadSceneAsync(int index, LoadSceneMode mode);
    static Task<> LoadAndActiveSceneAsync(int index);
    static Task<> UnloadSceneAsync(int index);

    static int SceneCount();
    /// The build index of the active scene: the one last made active, or else the first loaded.
    static int GetActiveScene();
    /// The build index of the loaded scene at that position.
    static int GetActiveScene(int index);
    static void SetActiveScene(int index);
};

} // namespace framework
