/*
 * Plays tutorials one step at a time: find the newest running one, let its delay pass, wait for a
 * target, tap, and wait until the step changes. Following a whole tutorial repeats this, with a
 * short wait for the next one to appear.
 */
#include "playtest/driver/Tutorials.h"

#include "ui/tutorial/TutorialElement.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float Patience = 3;
constexpr int MostSteps = 200;

/// False when the step asks for nothing and has not ended by itself either.
bool FollowStep(Player& player, Ref<ui::TutorialElement> tutorial) {
    const ui::TutorialData step = tutorial->ActiveStep();
    // Compares with the copied step, because the tutorial may be gone or have moved on by the time
    // this runs.
    const auto isOver = [&] { return !tutorial || tutorial->ActiveStep().StrId != step.StrId; };
    const auto isReady = [&] { return isOver() || !step.HasTargetPath() || tutorial->TargetObject(); };
    // The step may end by itself within its delay plus half a second; then nothing is tapped.
    player.TryWaitUntil(isOver, step.Delay + 0.5f);
    player.WaitUntil(isReady, "the target of the tutorial step " + step.StrId, 30);
    if (isOver())
        return true;

    if (tutorial->IsWaitingForTap() && !step.CustomData.IsBlockInput())
        player.Tap("TapToContinueButton");
    else if (step.IsRequireClick || step.IsShowHand)
        player.Tap(*tutorial->TargetObject());
    else
        return player.TryWaitUntil(isOver, step.CustomData.Timeout() + Patience);
    player.WaitUntil(isOver, "the end of the tutorial step " + step.StrId, 30);
    return true;
}

} // namespace

ui::TutorialElement* TopTutorial() {
    const auto running = Scene::FindAll<ui::TutorialElement>();
    return running.empty() ? nullptr : running.back();
}

bool TryFollowTutorialStep(Player& player) {
    ui::TutorialElement* tutorial = TopTutorial();
    return tutorial && FollowStep(player, tutorial);
}

void FollowTutorial(Player& player) {
    for (int steps = 0; player.TryWaitUntil([] { return TopTutorial() != nullptr; }, Patience); ++steps) {
        // Reached with a tutorial still running after 200 followed steps, so an endless chain
        // fails instead of hanging.
        if (steps == MostSteps)
            Fail("The tutorials never end; the last step was {0}", TopTutorial()->ActiveStep().StrId);
        if (!FollowStep(player, TopTutorial()))
            return;
    }
}

} // namespace playtest
