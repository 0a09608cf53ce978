/*
 * Finds the top window by comparing the orders of those that are not hiding, and names it through
 * its window component. Waiting looks at the animations too, since a window can be on top while it
 * is still opening.
 */
#include "playtest/driver/Windows.h"

#include "ui/windows/BaseWindow.h"

namespace playtest {

using namespace engine;

SceneObject* TopWindow() {
    const ui::BaseWindow* top = nullptr;
    for (const auto* window : Scene::FindAll<ui::BaseWindow>()) {
        // Of two windows with equal order, the one found first stays on top.
        if (!window->IsHiding() && (!top || window->Order() > top->Order()))
            top = window;
    }
    return top ? &top->Object() : nullptr;
}

std::string TopWindowName() {
    const SceneObject* top = TopWindow();
    return top ? top->RequireComponent<ui::IWindow>().WindowName() : std::string();
}

void WaitForWindow(Player& player, const std::string& name, float seconds) {
    const auto isStillOnTop = [&] {
        return TopWindowName() == name &&
               std::ranges::none_of(Scene::FindAll<ui::BaseWindow>(), &ui::BaseWindow::IsAnimating);
    };
    if (!player.TryWaitUntil(isStillOnTop, seconds))
        Fail("Still waiting for {0} after {1} s; the top window is '{2}'", name, seconds, TopWindowName());
}

} // namespace playtest
