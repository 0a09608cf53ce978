/*
 * Builds a projection from a camera's place, rotation and width, and carries points across it both
 * ways. View is the root of this: the conversions call it afresh, so they follow the object at
 * once, and rays and ground hits rest on ScreenToWorldPoint. For a screen-space camera, points
 * pass through unchanged.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Theme.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct MainCamera {
    Ref<Camera> Found;
};

int MaskOf(const std::vector<std::string>& layers) {
    unsigned mask = 0;
    for (const std::string& layer : layers)
        mask |= 1U << Theme::Current().GetLayer(layer);
    return static_cast<int>(mask);
}

} // namespace

REGISTER_COMPONENT(RenderTexture)
REGISTER_COMPONENT(Camera)

Camera* Camera::Main() {
    const auto qualifies = [](const Camera* camera) { return camera && camera->_main && camera->IsActiveAndEnabled(); };
    Ref<Camera>& main = Local<MainCamera>().Found;
    // The found camera is kept until it is gone, disabled or unmarked; the scene is searched again
    // just then.
    if (!qualifies(main.Get())) {
        const auto cameras = Scene::FindAll<Camera>();
        const auto found = std::ranges::find_if(cameras, qualifies);
        main = found != cameras.end() ? *found : nullptr;
    }
    return main.Get();
}

Projection Camera::View() const {
    if (_screenSpace)
        return {};
    const Vector2 size = _target ? _target->Resolution() : Screen::Size();
    const Quaternion rotation = Object().Rotation();
    // With the default width of 15, a target 1500 pixels wide gets 100 pixels per unit.
    Projection view{rotation * math::Right, rotation * math::Up, size.x / _viewWidth};
    // Puts the object's own position in the middle of the target.
    view.Offset = size * 0.5f - view.Direction(Object().Position());
    return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return _screenSpace ? world : Vector3(View()(world), glm::dot(world - Object().Position(), Object().Forward()));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    if (_screenSpace)
        return screen;
    const Projection view = View();
    const Vector3 position = Object().Position();
    const Vector2 fromCenter = (Vector2(screen) - view(position)) / view.PixelsPerUnit;
    return position + view.Right * fromCenter.x + view.Up * fromCenter.y + Object().Forward() * screen.z;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return {ScreenToWorldPoint(Vector3(screen, 0)), Object().Forward()};
}

Vector3 Camera::ScreenToGround(Vector2 screen, float height) const {
    const auto [origin, direction] = ScreenPointToRay(screen);
    // From y 10 with a direction y of -0.5, level 0 is (0 - 10) / -0.5 = 20 units along.
    return math::Approximately(direction.y, 0) ? origin : origin + direction * ((height - origin.y) / direction.y);
}

int Camera::LayerMask() const {
    // A mask set by code replaces both lists, the hidden one too.
    return _mask ? *_mask : (_layers.empty() ? ~0 : MaskOf(_layers)) & ~MaskOf(_hiddenLayers);
}

} // namespace engine
