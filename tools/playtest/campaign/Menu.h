#pragma once

#include "engine/scene/Scene.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Services.h"
#include "services/progress/PlayerProgress.h"

namespace playtest {

/// Read-only, because the campaign's player changes it by taps alone.
const services::PlayerProgress& Progress();
int Owned(data::ResourceType resource);

bool IsShown(const std::string& target);
/// Whether a button of the main window is there and not locked.
bool IsOpen(const std::string& button);
/// Whether a button of the main window wears its badge.
bool HasBadge(const std::string& button);

/// Follows tutorials, sits through adverts and closes whatever else comes up, until that window rests on top.
void ReturnTo(Player& player, const std::string& window);
/// To the main window, with the castle in view.
void ReturnHome(Player& player);
/// Taps the target and waits for the window that it opens.
void Open(Player& player, const std::string& target, const std::string& window);
/// Taps the target and deals with all that it brings up, to end in the window that was on top.
void TapAndReturn(Player& player, const std::string& target);
void TapAndReturn(Player& player, engine::SceneObject& target);

/// Taps what `next` names until it names nothing. It fails if the taps seem to change nothing.
void TapEach(Player& player, const std::function<engine::SceneObject*()>& next);
void TapEach(Player& player, const std::string& target);

/// The object of the first shown `View` that passes the test, or null.
template <class View>
engine::SceneObject* FindView(const std::function<bool(const View&)>& test) {
    for (View* view : engine::Scene::FindAll<View>()) {
        if (test(*view))
            return &view->Object();
    }
    return nullptr;
}

} // namespace playtest
