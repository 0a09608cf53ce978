#include "playtest/driver/Windows.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"

namespace playtest {

using namespace engine;

SceneObject* TopWindow() {
    const Canvas* top = nullptr;
    for (const Canvas* canvas : Scene::FindAll<Canvas>()) {
        if (canvas->Object().Name().ends_with("Window") && (!top || canvas->SortingOrder() >= top->SortingOrder()))
            top = canvas;
    }
    return top ? &top->Object() : nullptr;
}

std::string TopWindowName() {
    const SceneObject* top = TopWindow();
    return top ? top->Name() : std::string();
}

void WaitForWindow(Player& player, const std::string& name, float seconds) {
    if (!player.TryWaitUntil([&] { return TopWindowName() == name; }, seconds))
        Fail("Still waiting for {0} after {1} s; the top window is '{2}'", name, seconds, TopWindowName());
    player.Wait(0.6f);
}

} // namespace playtest
