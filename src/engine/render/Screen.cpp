/*
 * Keeps the screen size in engine-local state and announces changes to it.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ScreenState {
    Vector2 Size = Screen::DesignSize;
    Event<> Resized;
};

} // namespace

Vector2 Screen::Size() {
    return Local<ScreenState>().Size;
}

void Screen::SetSize(Vector2 size) {
    size = glm::max(size, Vector2(1));
    // The new size is stored before the event, so listeners already read it; an unchanged size
    // stays silent.
    if (std::exchange(Local<ScreenState>().Size, size) != size)
        Resized().Invoke();
}

Event<>& Screen::Resized() {
    return Local<ScreenState>().Resized;
}

float Screen::Scale() {
    const Vector2 ratio = Size() / DesignSize;
    // At 1080 by 960 the ratios are 1 and 0.5, so the scale is 0.5.
    return std::min(ratio.x, ratio.y);
}

} // namespace engine
