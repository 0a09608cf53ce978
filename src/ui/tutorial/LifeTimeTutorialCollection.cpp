/*
 * Groups a flat list of steps into tutorials by main name and tracks which of them may start. A
 * tutorial goes from Ready to Active when a trigger or a resume hands out its steps, and on to
 * Completed, or back to Ready, when its end is reported. Callers get copies of the steps and use
 * them up, while the full list stays here for later starts and for finding resume points.
 */
#include "ui/tutorial/LifeTimeTutorialCollection.h"

#include <algorithm>

namespace ui {

LifeTimeTutorialCollection::LifeTimeTutorialCollection(const std::vector<TutorialData>& allSteps,
                                                       const std::function<bool(const std::string&)>& isCompleted) {
    for (const TutorialData& step : allSteps) {
        // The first step of a name creates its entry, so a stored tutorial has at least one step
        // and reading its front is valid. Steps keep the order of the list, even when those of
        // several tutorials are mixed.
        Tutorial& tutorial = _allTutorials[step.MainName];
        tutorial.Steps.push_back(step);
        tutorial.Status = isCompleted(step.MainName) ? State::Completed : State::Ready;
    }
}

std::vector<TutorialSteps> LifeTimeTutorialCollection::GetTutorialsForTrigger(const std::string& trigger) {
    std::vector<TutorialSteps> started;
    for (auto& [name, tutorial] : _allTutorials) {
        if (tutorial.Status == State::Ready && std::ranges::count(tutorial.Steps.front().StartTriggers, trigger) > 0) {
            // Marked before the steps are handed out, so the same trigger cannot start a second
            // run while this one lasts.
            tutorial.Status = State::Active;
            started.push_back(tutorial.Steps);
        }
    }
    return started;
}

TutorialSteps LifeTimeTutorialCollection::GetTutorialById(const std::string& stepId) const {
    const Tutorial* tutorial = _allTutorials.Find(TutorialData::ToNameAndStep(stepId).first);
    if (!tutorial)
        return {};
    const TutorialSteps& steps = tutorial->Steps;
    const auto first = std::ranges::find(steps, stepId, &TutorialData::StrId);
    return first != steps.end() ? TutorialSteps(first, steps.end()) : steps;
}

TutorialSteps LifeTimeTutorialCollection::ResumeTutorial(const std::string& stepId) {
    Tutorial* tutorial = _allTutorials.Find(TutorialData::ToNameAndStep(stepId).first);
    if (!tutorial || tutorial->Status != State::Ready)
        return {};
    const TutorialSteps& steps = tutorial->Steps;
    const auto step = std::ranges::find(steps, stepId, &TutorialData::StrId);
    if (step == steps.end())
        return {};
    const auto from = ResumePointIn(steps, step);
    TutorialSteps resumed(from, steps.end());
    // For steps W, A, B, C, where W shows nothing and B needs a click, a resume at C goes back to
    // B and yields W, B, C. When the resume point is the first step itself, adding it again would
    // play it twice.
    if (from != steps.begin() && !steps.front().HasStuffToShow())
        resumed.push_front(steps.front());
    tutorial->Status = State::Active;
    return resumed;
}

// The result refers either to a stored step or to the argument itself, so it must not be kept
// longer than the argument lives.
const TutorialData& LifeTimeTutorialCollection::ResumePoint(const TutorialData& step) const {
    const Tutorial* tutorial = _allTutorials.Find(step.MainName);
    if (!tutorial)
        return step;
    const auto at = std::ranges::find(tutorial->Steps, step.StrId, &TutorialData::StrId);
    return at == tutorial->Steps.end() ? step : *ResumePointIn(tutorial->Steps, at);
}

TutorialSteps::const_iterator LifeTimeTutorialCollection::ResumePointIn(const TutorialSteps& steps,
                                                                        TutorialSteps::const_iterator step) {
    if (!step->HasStuffToShow())
        return step;
    // Walks back over the unbroken run of visible steps. For W, B, C, where W shows nothing and B
    // requires a click, C leads back to B; the search then covers B up to but not including C, and
    // finds B.
    auto shownSince = step;
    while (shownSince != steps.begin() && std::prev(shownSince)->HasStuffToShow())
        --shownSince;
    const auto opener = std::find_if(shownSince, step, [](const TutorialData& shown) { return shown.IsRequireClick; });
    return opener != step ? opener : step;
}

void LifeTimeTutorialCollection::SetTutorialCompleted(const TutorialData& step) {
    // The name must belong to a known tutorial, as at() throws for any other.
    _allTutorials.at(step.MainName).Status = step.IsRepeatable ? State::Ready : State::Completed;
}

void LifeTimeTutorialCollection::ClearCompletedTutorials() {
    for (auto& [name, tutorial] : _allTutorials) {
        // Running tutorials stay Active, so clearing does not let them start twice.
        if (tutorial.Status == State::Completed)
            tutorial.Status = State::Ready;
    }
}

} // namespace ui
