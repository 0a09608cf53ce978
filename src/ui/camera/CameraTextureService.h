#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace data {
class IPrefabFactory;
}

namespace ui {

enum class CameraTextureType { EnemyInfo = 0 };
DESCRIBE_ENUM(CameraTextureType, EnemyInfo)

/// A stage away from the world, with a camera that draws it into a texture.
class CameraTextureView final : public Component {
public:
    /// Puts the object on the stage, at rest and turned by `rotation` (degrees), and starts the camera.
    void Show(CameraTextureType type, SceneObject& object, Vector3 rotation, float scale);
    void StopCamera() { _camera->Object().SetActive(false); }

    Ref<engine::RenderTexture> RenderTexture;

private:
    Ref<Camera> _camera;
    OrderedMap<CameraTextureType, Ref<SceneObject>> _spawnPoints;

    FIELDS(RenderTexture, _camera, _spawnPoints)
};

/// Shows one live object of the world inside a window.
class CameraTextureService final : public IDisposable {
public:
    INJECT(CameraTextureService(data::IPrefabFactory& prefabFactory)) : _prefabFactory(prefabFactory) {}

    void Load();
    /// Shows a new instance of the tree in place of the last; put the texture into a `RawImage`.
    RenderTexture& RenderPrefab(CameraTextureType type, const std::string& folder, const std::string& name,
                                Vector3 rotation, float scale);
    void Clear();
    void Dispose() override;

private:
    data::IPrefabFactory& _prefabFactory;
    Ref<CameraTextureView> _view;
    Ref<SceneObject> _currentRenderedObject;
};

} // namespace ui
