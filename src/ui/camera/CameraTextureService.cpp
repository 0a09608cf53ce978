/*
 * Draws one prefab instance into a texture that the interface can show. Load creates the stage and
 * must come before RenderPrefab or Clear, since both use _view unchecked. RenderPrefab clears the
 * last object, creates the new one and lets the view pose it and start its camera.
 */
#include "ui/camera/CameraTextureService.h"

#include "battle/frame/views/GrowOnEnable.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "data/prefabs/PrefabFactory.h"
#include "engine/assets/Theme.h"

namespace ui {
namespace {

void SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    // A layer belongs to a single object, so the whole tree is walked. Children added after this
    // call keep their own layer.
    for (SceneObject* child : object.Children())
        SetLayerRecursively(*child, layer);
}

} // namespace

REGISTER_COMPONENT(CameraTextureView)

void CameraTextureView::Show(CameraTextureType type, SceneObject& object, Vector3 rotation, float scale) {
    if (auto* growing = object.GetComponentInChildren<battle::GrowOnEnable>())
        growing->SetEnabled(false);
    // Parented before the position is set, so that the zero below means the spawn point itself.
    // Each type that is shown needs an entry in _spawnPoints.
    object.SetParent(&*_spawnPoints.at(type));
    SetLayerRecursively(object, Theme::Current().GetLayer("3DRender"));
    object.SetLocalPosition({});
    object.SetRotation(math::Euler(rotation));
    object.SetLocalScale(Vector3(scale));
    if (auto* animator = object.GetComponentInChildren<battle::CharacterAnimator>())
        animator->PlayIdle();
    // Started last, when the object is already placed and posed.
    _camera->Object().SetActive(true);
}

void CameraTextureService::Load() {
    _view = _prefabFactory.Create<CameraTextureView>(nullptr);
}

RenderTexture& CameraTextureService::RenderPrefab(CameraTextureType type, const std::string& folder,
                                                  const std::string& name, Vector3 rotation, float scale) {
    Clear();
    _currentRenderedObject = _prefabFactory.Create(nullptr, folder, name);
    _view->Show(type, *_currentRenderedObject, rotation, scale);
    return *_view->RenderTexture;
}

void CameraTextureService::Clear() {
    _view->StopCamera();
    if (_currentRenderedObject)
        _prefabFactory.Destroy(*_currentRenderedObject);
}

void CameraTextureService::Dispose() {
    // The view is missing if Load was never called.
    if (_view)
        _view->Object().Destroy();
}

} // namespace ui
