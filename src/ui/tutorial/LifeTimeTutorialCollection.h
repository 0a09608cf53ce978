#pragma once

#include "ui/tutorial/TutorialsConfig.h"

#include <deque>

namespace ui {

/// The steps of one tutorial that are still to come.
using TutorialSteps = std::deque<TutorialData>;

/// Every tutorial, and whether it may start, is running or is done for good.
class LifeTimeTutorialCollection {
public:
    enum class State { Ready = 0, Active = 1, Completed = 2 };

    LifeTimeTutorialCollection(const std::vector<TutorialData>& allSteps,
                               const std::function<bool(const std::string& mainName)>& isCompleted);

    /// The tutorials that start on the trigger, which count as running from now on.
    std::vector<TutorialSteps> GetTutorialsForTrigger(const std::string& trigger);
    /// Its tutorial's steps from that one on, or all of them when the id is only a main name. No state changes.
    TutorialSteps GetTutorialById(const std::string& stepId) const;
    /// A tutorial that may start, from that step's `ResumePoint` on, which counts as running from now on. A step
    /// that only waits for what follows is not begun in the middle of: the tutorial's opening step goes first when it
    /// is one, so that what it waits for comes again. Nothing for an id of no step, or a tutorial running or done for
    /// good.
    TutorialSteps ResumeTutorial(const std::string& stepId);
    /// The step that a start after a quit brings a tutorial back from, when the quit came during this step. A start
    /// opens only the main menu, not the window that a step's required click opened: a step shown after such a click
    /// goes back to the first click since the tutorial last waited for the game (a step that shows nothing) or began,
    /// which asks for it again. Any other step is its own.
    const TutorialData& ResumePoint(const TutorialData& step) const;
    /// Its tutorial has ended on this step: a repeatable step lets it start again.
    void SetTutorialCompleted(const TutorialData& step);
    void ClearCompletedTutorials();

private:
    struct Tutorial {
        TutorialSteps Steps;
        State Status = State::Ready;
    };

    static TutorialSteps::const_iterator ResumePointIn(const TutorialSteps& steps, TutorialSteps::const_iterator step);

    OrderedMap<std::string, Tutorial> _allTutorials;
};

} // namespace ui
