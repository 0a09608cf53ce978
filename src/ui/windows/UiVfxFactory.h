#pragma once

#include "framework/Prelude.h"

namespace data {
class IPrefabFactory;
}

namespace ui {

class UiRoot;

/// Spawns short-lived effects over the windows.
class UiVfxFactory final : public Owner {
public:
    static constexpr const char* Folder = "Gui/";

    INJECT(UiVfxFactory(data::IPrefabFactory& prefabFactory, UiRoot& uiRoot));

    /// `position` is in screen pixels, and the lifetime in game time.
    SceneObject& SpawnVfx(const std::string& vfxName, Vector2 position, float destroyAfterSeconds = 3);

private:
    data::IPrefabFactory& _prefabFactory;
    Ref<UiRoot> _uiRoot;
};

} // namespace ui
