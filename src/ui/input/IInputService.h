#pragma once

#include "framework/Prelude.h"

namespace ui {

class ICameraService;

/// A button's hierarchy path, such as "/MainScene/UiRoot/MainWindow/BattleButton".
inline std::string ButtonPath(const SceneObject& button) {
    return "/" + button.Path();
}

/// Taps on the screen, and the one gate that every button asks before it acts. Buttons reach it through `Hooks`.
class IInputService {
public:
    virtual ~IInputService() = default;

    /// With the button that was allowed to act, before it does.
    Event<SceneObject&> ButtonClicked;
    /// With the position in pixels. Blockers do not stop taps.
    Event<Vector2> ScreenTapped;
    /// The last tap that nobody has consumed yet.
    std::optional<Vector3> WorldPosClicked;
    /// A designer's switch: a click reports its button's path instead of acting.
    bool ShouldPreventButtonClicks = false;

    virtual Vector3 ScreenToWorldPosition(Vector2 screenPosition) const = 0;
    /// Raises `ButtonClicked` when it answers yes.
    virtual bool IsClickAllowedFor(SceneObject& button) = 0;
    virtual bool IsInputActionAllowedFor(const SceneObject& button) const = 0;
    virtual void SetCameraService(ICameraService& cameraService) = 0;

    /// While any blocker is held, no button acts. One removal lifts a key however often it was added.
    virtual void AddBlocker(const std::string& key) = 0;
    virtual void RemoveBlocker(const std::string& key) = 0;

    /// While any hierarchy path is allowed, only the buttons at those paths act.
    virtual void AllowClickFor(const std::string& path) = 0;
    virtual void DisallowClickFor(const std::string& path) = 0;
};

} // namespace ui
