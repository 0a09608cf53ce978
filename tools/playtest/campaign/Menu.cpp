/*
 * Moves through the menus by taps and waits for the screen to settle. ReturnTo is the core: it
 * polls the scene, follows tutorials, waits out animations and adverts and dismisses windows until
 * the wanted one is on top and takes input. Open, TapAndReturn, ReturnHome and TapEach are built
 * on it, while the small queries before them only read the saved progress or the scene.
 */
#include "playtest/campaign/Menu.h"

#include "playtest/driver/Tutorials.h"
#include "playtest/driver/Windows.h"
#include "services/progress/ISaveLoadService.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/input/IInputService.h"
#include "ui/windows/BaseWindow.h"

namespace playtest {
namespace {

using namespace engine;

/// Long enough for a window to close and the next one to open.
constexpr float GlanceSeconds = 0.3f;
// The limit for one ReturnTo, in unscaled time.
constexpr double PatienceSeconds = 180;
constexpr int MostTaps = 100;

bool IsBusy() {
    // An advert counts as busy while CloseAdvert is shown, so ReturnTo waits and does not try to
    // dismiss it.
    return !TopWindow() || IsShown("CloseAdvert") ||
           std::ranges::any_of(Scene::FindAll<ui::BaseWindow>(), &ui::BaseWindow::IsAnimating);
}

/// Some windows show their button only after an animation, or close by themselves.
void TryDismiss(Player& player, const std::string& window) {
    // Buttons that lead onward are tried before those that close. At most one is tapped per call,
    // since that tap may change the window; if none has a point to tap, the next glance tries
    // again.
    for (const char* button : {"SkipButton", "NextButton", "ContinueButton", "CloseButton", "FadeButton"}) {
        for (SceneObject* found : Player::Find(window + "/" + button)) {
            if (const auto point = Player::PointOn(*found))
                return player.TapAt(*point);
        }
    }
}

} // namespace

const services::PlayerProgress& Progress() {
    return Get<services::ISaveLoadService>().Progress();
}

int Owned(data::ResourceType resource) {
    return Progress().Resources.GetAmount(resource);
}

bool IsShown(const std::string& target) {
    return !Player::Find(target).empty();
}

bool IsOpen(const std::string& button) {
    const std::vector<SceneObject*> found = Player::Find("MainWindow/" + button);
    return !found.empty() && !found.front()->RequireComponent<ui::ButtonListener>().IsLocked();
}

bool HasBadge(const std::string& button) {
    return IsOpen(button) && IsShown("MainWindow/" + button + "/Pimp");
}

void ReturnTo(Player& player, const std::string& window) {
    const double deadline = Time::UnscaledElapsed() + PatienceSeconds;
    while (Time::UnscaledElapsed() < deadline) {
        // Waiting comes first so that a tap made just before can take effect. Otherwise the window
        // about to be left could pass for the one wanted.
        player.Wait(GlanceSeconds);
        if (TryFollowTutorialStep(player) || IsBusy())
            continue;
        // The right name is not enough: the window must also take input, or the caller's next tap
        // could be lost.
        if (const std::string top = TopWindowName(); top != window)
            TryDismiss(player, top);
        else if (Get<ui::IInputService>().IsInputActionAllowedFor(*TopWindow()))
            return;
    }
    Fail("There is no way back to a working {0}; the top window is '{1}'", window, TopWindowName());
}

void ReturnHome(Player& player) {
    ReturnTo(player, "MainWindow");
    if (IsShown("MainWindow/CastleButton"))
        TapAndReturn(player, "MainWindow/CastleButton");
}

void Open(Player& player, const std::string& target, const std::string& window) {
    player.Tap(target);
    ReturnTo(player, window);
}

void TapAndReturn(Player& player, const std::string& target) {
    // The name is read before Open taps, so it is the window the tap started from.
    Open(player, target, TopWindowName());
}

void TapAndReturn(Player& player, SceneObject& target) {
    const std::string window = TopWindowName();
    player.Tap(target);
    ReturnTo(player, window);
}

void TapEach(Player& player, const std::function<SceneObject*()>& next) {
    // The target is asked for again on each round, because a tap may destroy the last one. The
    // hundredth tap is still made; wanting one more is a failure.
    for (int taps = 0; SceneObject* target = next(); ++taps) {
        if (taps == MostTaps)
            Fail("Tapping '{0}' changes nothing", target->Path());
        TapAndReturn(player, *target);
    }
}

void TapEach(Player& player, const std::string& target) {
    TapEach(player, [&] {
        const std::vector<SceneObject*> found = Player::Find(target);
        return found.empty() ? nullptr : found.front();
    });
}

} // namespace playtest
