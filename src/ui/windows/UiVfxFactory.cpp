/*
 * Places an effect from the prefab factory in the overlay and releases it after a delay.
 */
#include "ui/windows/UiVfxFactory.h"

#include "data/prefabs/PrefabFactory.h"
#include "engine/render/Screen.h"
#include "framework/tasks/TaskUtils.h"
#include "ui/windows/UiRoot.h"

namespace ui {

UiVfxFactory::UiVfxFactory(data::IPrefabFactory& prefabFactory, UiRoot& uiRoot)
    : _prefabFactory(prefabFactory), _uiRoot(uiRoot) {}

SceneObject& UiVfxFactory::SpawnVfx(const std::string& vfxName, Vector2 position, float destroyAfterSeconds) {
    SceneObject& effect = _prefabFactory.Get(&*_uiRoot->OverlayContainer, Folder, vfxName);
    effect.SetAnchors(Vector2(0), Vector2(0));
    // Scales screen pixels to the root's units, counted from the lower left corner: x 960 on a
    // screen 1920 wide becomes 500 under a root 1000 wide.
    effect.SetAnchoredPosition(position / Screen::Size() * _uiRoot->Object().Size());
    Launch(TaskUtils::CallWithDelay(destroyAfterSeconds, [this, spawned = Ref<SceneObject>(effect)] {
        // The effect may be gone before the delay ends.
        if (spawned)
            _prefabFactory.Release(*spawned);
    }));
    return effect;
}

} // namespace ui
