/*
 * Fits an outermost screen canvas to the screen, and gives a nested one back the layout it had
 * before. The fit runs on awake, on enabling, on each update and when the screen is resized, so a
 * change of parent is noticed by the next update.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/EventSystem.h"
#include "engine/render/Projection.h"
#include "engine/render/Screen.h"

namespace engine {

REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(CanvasGroup)
REGISTER_COMPONENT(Clip)

void Canvas::OnAwake() {
    EventSystem::Start();
    if (_worldSpace)
        return;
    Listen(Screen::Resized(), [this] { FitScreen(); });
    FitScreen();
}

void Canvas::FitScreen() {
    if (_worldSpace)
        return;
    SceneObject& object = Object();
    if (object.Parent() && object.Parent()->GetComponentInParent<Canvas>()) {
        if (const auto own = std::exchange(_ownPlacement, std::nullopt)) {
            object.SetLayout(own->Layout);
            object.SetLocalScale(own->Scale);
        }
        return;
    }
    if (!_ownPlacement)
        _ownPlacement = OwnPlacement{object.Layout(), object.LocalScale()};
    const float scale = Screen::Scale();
    // On a screen 2160 pixels wide with a scale of 2 the layout is 1080 wide, and the object's own
    // scale brings that back to 2160.
    object.SetLayout({.AnchoredPosition = Screen::Size() * 0.5f, .SizeDelta = Screen::Size() / scale});
    if (object.LocalScale() != Vector3(scale))
        object.SetLocalScale(Vector3(scale));
}

bool RectContainsScreenPoint(const SceneObject& rect, Vector2 screenPoint) {
    const auto local = Projection().PlaneOf(rect).ToLocal(screenPoint);
    return local && rect.LocalRect().Contains(*local);
}

} // namespace engine
