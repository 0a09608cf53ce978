/*
 * Declares the input service, which gets its frame updates from the tick service between
 * construction and `Dispose`. The blockers and the allowed paths are separate sets, and a button
 * has to pass both.
 */
#pragma once

#include "framework/ticks/TickableService.h"
#include "ui/input/IInputService.h"

#include <set>

namespace ui {

/// Turns each new touch or mouse press into a tap, and keeps the blockers and the allowed button paths.
class InputService final : public IInputService, public ITickable, public IDisposable {
public:
    static constexpr int DefaultLayerMask = 1;

    INJECT(InputService(TickableService& tickableService));

    void Tick(float deltaTime) override;
    void Dispose() override;

    Vector3 ScreenToWorldPosition(Vector2 screenPosition) const override;
    bool IsClickAllowedFor(SceneObject& button) override;
    bool IsInputActionAllowedFor(const SceneObject& button) const override;
    void SetCameraService(ICameraService& cameraService) override;
    void AddBlocker(const std::string& key) override { _blockers.insert(key); }
    void RemoveBlocker(const std::string& key) override { _blockers.erase(key); }
    void AllowClickFor(const std::string& path) override { _allowedForClick.insert(path); }
    void DisallowClickFor(const std::string& path) override { _allowedForClick.erase(path); }

private:
    TickableService& _tickableService;
    // Empty means that every path is allowed, so removing the last entry opens all buttons again
    // rather than closing them.
    std::set<std::string> _allowedForClick;
    std::set<std::string> _blockers;
    // Unset until `SetCameraService`; before that every screen position maps to the zero vector.
    Ref<ICameraService> _cameraService;
};

} // namespace ui
