/*
 * Gives callers the main and the UI camera through ICameraService, without tying them to the
 * component. Both getters dereference their Ref unchecked, so the two fields must be set before
 * the first call.
 */
#pragma once

#include "framework/Prelude.h"

namespace engine {
class Camera;
}

namespace ui {

class ICameraService {
public:
    virtual ~ICameraService() = default;
    virtual Camera& MainCamera() const = 0;
    virtual Camera& UiCamera() const = 0;
};

/// Holds the two cameras of the main scene.
class CameraService final : public Component, public ICameraService {
public:
    Camera& MainCamera() const override { return *_mainCamera; }
    Camera& UiCamera() const override { return *_uiCamera; }

private:
    Ref<Camera> _mainCamera;
    Ref<Camera> _uiCamera;

    FIELDS(_mainCamera, _uiCamera)
};

} // namespace ui
