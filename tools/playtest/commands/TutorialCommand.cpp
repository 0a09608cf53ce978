/*
 * Commands for the tutorials: one follows them by taps as a player would, the other drives the
 * TutorialHandler in the scene directly. The handler works on a selected step, so an action has to
 * select before it starts or skips.
 */
#include "engine/scene/Scene.h"
#include "playtest/Command.h"
#include "playtest/driver/Tutorials.h"
#include "ui/tutorial/TutorialHandler.h"

namespace playtest {
namespace {

const Command Follow("follow-tutorial", "tap what the tutorials ask for, until they end or wait for the game",
                     [](Session& game, Arguments&) { FollowTutorial(game); });

void DesignTutorial(Session&, Arguments& arguments) {
    auto* handler = engine::Scene::FindFirst<ui::TutorialHandler>();
    if (!handler)
        engine::Fail("The tutorials are not loaded yet");
    const std::string action = arguments.Word();
    if (action == "start") {
        handler->Select(arguments.Word());
        handler->StartSelected();
    } else if (action == "skip") {
        // Makes sure that the step skipped is the one now running, and not one selected earlier.
        handler->SelectActive();
        handler->SkipSelectedStep();
    } else if (action == "clear") {
        handler->ClearCompletedTutorials();
    } else if (action == "paths") {
        // A toggle, so the same command given twice restores the normal taps.
        handler->SetShouldPreventButtonClicks(!handler->ShouldPreventButtonClicks());
    } else {
        engine::Fail("'{0}' is none of start, skip, clear and paths", action);
    }
    // The action may have changed which step is active, so it is selected again for the line
    // printed below.
    handler->SelectActive();
    fmt::print("tutorial: {0}\n", handler->SelectedTutor());
}

const Command Design("tutorial start ID|skip|clear|paths",
                     "start at a step, skip one, forget the completed, or switch taps to logging paths",
                     DesignTutorial);

} // namespace
} // namespace playtest
