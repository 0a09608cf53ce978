/*
 * Runs the tutorials on screen: it passes triggers to them, starts those that a trigger opens and
 * removes those that have ended. The collection decides what may start, an element plays the
 * steps, and the custom data handler applies each step's effect on the game. Init has to come
 * first, as the other methods rely on what it stores. Timeouts and skips do not advance a step
 * here; they raise StepTimedOut with the step's first trigger and leave the rest to its listeners.
 */
#include "ui/tutorial/TutorialHandler.h"

#include "data/prefabs/PrefabFactory.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/analytics/StatisticsService.h"
#include "ui/tutorial/TutorialCustomDataHandler.h"
#include "ui/tutorial/TutorialElement.h"
#include "ui/tutorial/TutorialTargetObjectFinder.h"

#include <algorithm>

namespace ui {
namespace {

void Report(std::string_view what, std::string_view name) {
    Log::Error("[Tutorial] {0}: {1}", what, name);
}

} // namespace

REGISTER_COMPONENT(TutorialHandler)

void TutorialHandler::Init(data::IPrefabFactory& prefabFactory, LifeTimeTutorialCollection tutorials,
                           TutorialCustomDataHandler& customDataHandler,
                           TutorialTargetObjectFinder& targetObjectFinder) {
    _prefabFactory = &prefabFactory;
    _lifeTimeTutorials = std::move(tutorials);
    _customDataHandler = customDataHandler;
    _tutorialTargetObjectFinder = targetObjectFinder;
}

void TutorialHandler::SendTrigger(const std::string& trigger) {
    if (_showTriggersAndTutorials)
        Report("Risen trigger", trigger);
    // A copy, because ending a tutorial removes it from the active list and listeners may change
    // that list too. Tutorials started further down are not in it, so the trigger that opens a
    // tutorial does not also complete its first step.
    const std::vector<Ref<TutorialElement>> running = _activeElements;
    for (const Ref<TutorialElement>& element : running)
        element->RiseTrigger(trigger);
    for (auto element = running.rbegin(); element != running.rend(); ++element) {
        if (*element && (*element)->IsEnded())
            EndTutorial(*element);
    }
    // Starting comes after ending, so a repeatable tutorial that ended on this trigger is Ready
    // again and may be started by the same one.
    for (TutorialSteps& steps : _lifeTimeTutorials.value().GetTutorialsForTrigger(trigger))
        StartTutorial(std::move(steps));
}

// Tutorials whose current step is repeatable do not count as active here, though IsRunning still
// finds them.
bool TutorialHandler::HasActiveElements() const {
    return std::ranges::any_of(_activeElements,
                               [](const auto& element) { return !element->ActiveStep().IsRepeatable; });
}

bool TutorialHandler::IsRunning(const std::string& mainName) const {
    return std::ranges::any_of(_activeElements,
                               [&](const auto& element) { return element->ActiveStep().MainName == mainName; });
}

bool TutorialHandler::ResumeTutorial(const std::string& stepId) {
    TutorialSteps steps = _lifeTimeTutorials.value().ResumeTutorial(stepId);
    if (steps.empty())
        return false;
    StartTutorial(std::move(steps));
    return true;
}

void TutorialHandler::CompleteActiveTutorials_Debug() {
    // Ending a tutorial this way skips the elements' end callback, so the steps' click permissions
    // and time scale have to be released first.
    StopActiveSteps();
    // EndTutorial takes the element out of the list, which is what brings this loop to its end.
    while (!_activeElements.empty()) {
        Report("Ended tutorial", _activeElements.back()->ActiveStep().MainName);
        EndTutorial(_activeElements.back());
    }
}

void TutorialHandler::StopActiveSteps() {
    for (const Ref<TutorialElement>& element : _activeElements)
        _customDataHandler->StopStep(element->ActiveStep());
}

void TutorialHandler::SetShouldPreventButtonClicks(bool shouldPrevent) {
    _shouldPreventButtonClicks = shouldPrevent;
    PreventButtonClicks.Invoke(shouldPrevent);
}

void TutorialHandler::SelectActive() {
    _selectedTutor = _activeElements.empty() ? "<No Active Tutorials>" : _activeElements.front()->ActiveStep().StrId;
}

void TutorialHandler::StartSelected() {
    // Unlike a resume, this lookup ignores the tutorial's state, so one that is already completed
    // can be played again. The selection may be a step id or just a main name.
    TutorialSteps steps = _lifeTimeTutorials.value().GetTutorialById(_selectedTutor);
    if (steps.empty())
        return;
    FollowWithSelection(steps.front());
    StartTutorial(std::move(steps));
}

void TutorialHandler::SkipSelectedStep() {
    const auto selected = std::ranges::find_if(_activeElements, [this](const auto& element) {
        return element->ActiveStep().StrId == _selectedTutor || element->ActiveStep().MainName == _selectedTutor;
    });
    if (selected == _activeElements.end())
        return;
    // Holds its own reference, since the listeners called below may change the active list and
    // leave the iterator invalid.
    const Ref<TutorialElement> element = *selected;
    const std::string trigger = element->ActiveStep().StepTriggers.at(0);
    StepTimedOut.Invoke(trigger);
    // The listeners may have ended the tutorial, in which case there is no next step to select.
    if (element)
        FollowWithSelection(element->ActiveStep());
}

void TutorialHandler::ClearCompletedTutorials() {
    _lifeTimeTutorials.value().ClearCompletedTutorials();
    ClearCompletedTutorialsClicked.Invoke();
}

void TutorialHandler::FollowWithSelection(const TutorialData& step) {
    // A selection by main name covers the whole tutorial and stays as it is; a selection by step
    // id moves on to the given step.
    if (_selectedTutor != step.MainName)
        _selectedTutor = step.StrId;
}

void TutorialHandler::StartTutorial(TutorialSteps steps) {
    TutorialElement& element = _prefabFactory->Create<TutorialElement>(&Object());
    // Init starts the first step at once, so its start callback runs before the element joins the
    // active list. A listener that asks IsRunning during that callback does not find this tutorial
    // yet.
    element.Init(
        std::move(steps), *_tutorialTargetObjectFinder,
        [this, &element](const TutorialData& step, CancellationToken token) {
            OnStepStarted(element, step, std::move(token));
        },
        [this](const TutorialData& step) { _customDataHandler->StopStep(step); });
    _activeElements.emplace_back(element);
    Report("Started tutorial", element.ActiveStep().MainName);
}

void TutorialHandler::OnStepStarted(const TutorialElement& element, const TutorialData& step, CancellationToken token) {
    // A step needs at least one trigger, as at() throws on an empty list. The lambda keeps a copy
    // of it, because the timeout fires after this call has returned.
    _customDataHandler->StartStep(step, std::move(token),
                                  [this, trigger = step.StepTriggers.at(0)] { StepTimedOut.Invoke(trigger); });
    if (auto* analytics = services::StatisticsService::FindMobileAnalyticsHandler())
        analytics->SendTutorial(step.StrId);
    const TutorialSteps& steps = element.RemainingSteps();
    if (step.HasStuffToShow())
        ResumePointReached.Invoke(_lifeTimeTutorials.value().ResumePoint(step));
    else if (steps.size() > 1)
        ResumePointReached.Invoke(_lifeTimeTutorials.value().ResumePoint(steps.at(1)));
}

// Takes the reference by value, since callers may pass an entry of the very list it is erased
// from. By the time listeners hear of the end, the tutorial is off the list and its new state is
// set, so they may start another. The object goes last because its active step is read until then.
void TutorialHandler::EndTutorial(Ref<TutorialElement> element) {
    std::erase(_activeElements, element);
    _lifeTimeTutorials.value().SetTutorialCompleted(element->ActiveStep());
    TutorialEnded.Invoke(element->ActiveStep().MainName);
    element->Object().Destroy();
}

} // namespace ui
