/*
 * Reads the taps of each frame, turns them into world positions and decides whether a button may
 * act. `Tick` publishes taps regardless of blockers, while `IsClickAllowedFor` applies the
 * blockers, the allowed paths and the designer's switch.
 */
#include "ui/input/InputService.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "ui/camera/CameraService.h"
#include "ui/input/Taps.h"

namespace ui {

InputService::InputService(TickableService& tickableService) : _tickableService(tickableService) {
    tickableService.Register(*this);
}

void InputService::Dispose() {
    _tickableService.Unregister(*this);
}

void InputService::Tick(float) {
    for (const Vector2& tap : TapsOfThisFrame()) {
        // Set before the event, so listeners can already read it. With two taps in one frame, the
        // second one's position stays.
        WorldPosClicked = ScreenToWorldPosition(tap);
        ScreenTapped.Invoke(tap);
    }
}

Vector3 InputService::ScreenToWorldPosition(Vector2 screenPosition) const {
    constexpr float Reach = 100;
    if (!_cameraService)
        return {};
    const Camera& camera = _cameraService->MainCamera();
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    if (const std::optional<RaycastHit> hit = Physics::Raycast(ray.Origin, ray.Direction, Reach, DefaultLayerMask))
        return hit->Point;
    // Nothing was hit within reach, so the camera's point is dropped to height zero: (3, 12, 7)
    // becomes (3, 0, 7).
    const Vector3 point = camera.ScreenToWorldPoint(Vector3(screenPosition, 0));
    return {point.x, 0, point.z};
}

bool InputService::IsClickAllowedFor(SceneObject& button) {
    if (ShouldPreventButtonClicks) {
        const std::string path = ButtonPath(button);
        Log::Error("Clicked button path (in Copy Buffer): {0}", path);
        Platform::Get<IClipboard>().SetText(path);
    }
    // With the designer's switch on this refuses as well, so a reported click never raises
    // `ButtonClicked`.
    if (!IsInputActionAllowedFor(button))
        return false;
    ButtonClicked.Invoke(button);
    return true;
}

bool InputService::IsInputActionAllowedFor(const SceneObject& button) const {
    return !ShouldPreventButtonClicks && _blockers.empty() &&
           (_allowedForClick.empty() || _allowedForClick.contains(ButtonPath(button)));
}

void InputService::SetCameraService(ICameraService& cameraService) {
    _cameraService = cameraService;
}

} // namespace ui
