#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "ui/tutorial/LifeTimeTutorialCollection.h"

namespace data {
class IPrefabFactory;
}

namespace ui {

class TutorialCustomDataHandler;
class TutorialElement;
class TutorialTargetObjectFinder;

/// The overlay canvas of the tutorials. It starts them, moves them on and removes them as triggers come.
class TutorialHandler final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/TutorialHandler"};

    void Init(data::IPrefabFactory& prefabFactory, LifeTimeTutorialCollection tutorials,
              TutorialCustomDataHandler& customDataHandler, TutorialTargetObjectFinder& targetObjectFinder);

    void SendTrigger(const std::string& trigger);
    /// Repeatable steps do not count.
    bool HasActiveElements() const;
    /// Whether the tutorial of that main name is shown now.
    bool IsRunning(const std::string& mainName) const;
    /// Starts a tutorial that may start from that step on (see `LifeTimeTutorialCollection::ResumeTutorial`).
    bool ResumeTutorial(const std::string& stepId);
    void CompleteActiveTutorials_Debug();
    /// Lifts what the running steps have done to the input and the time scale.
    void StopActiveSteps();

    // For designers, who reach these through playtest's `tutorial` command.
    bool ShouldPreventButtonClicks() const { return _shouldPreventButtonClicks; }
    void SetShouldPreventButtonClicks(bool shouldPrevent);
    /// A step's id or a tutorial's main name. It follows the tutorial as that is started and skipped through.
    const std::string& SelectedTutor() const { return _selectedTutor; }
    void Select(std::string tutor) { _selectedTutor = std::move(tutor); }
    void SelectActive();
    /// Whatever the tutorial's state.
    void StartSelected();
    void SkipSelectedStep();
    void ClearCompletedTutorials();

    /// With the tutorial's main name.
    Event<const std::string&> TutorialEnded;
    /// With the trigger that completes the step whose timeout has run out, or which a designer skips.
    Event<const std::string&> StepTimedOut;
    /// With the step that a tutorial would best be resumed from, as each of its steps begins: the `ResumePoint` of the
    /// step itself, or of the next one when it shows nothing and only waits. Not raised when a last step only waits.
    Event<const TutorialData&> ResumePointReached;
    Event<bool> PreventButtonClicks;
    Event<> ClearCompletedTutorialsClicked;

private:
    void StartTutorial(TutorialSteps steps);
    void OnStepStarted(const TutorialElement& element, const TutorialData& step, CancellationToken token);
    void EndTutorial(Ref<TutorialElement> element);
    void FollowWithSelection(const TutorialData& step);

    // For designers: clicks report the paths of their buttons; triggers are logged.
    bool _shouldPreventButtonClicks = false;
    bool _showTriggersAndTutorials = false;
    std::string _selectedTutor;

    std::vector<Ref<TutorialElement>> _activeElements;
    std::optional<LifeTimeTutorialCollection> _lifeTimeTutorials;
    data::IPrefabFactory* _prefabFactory = nullptr;
    Ref<TutorialCustomDataHandler> _customDataHandler;
    Ref<TutorialTargetObjectFinder> _tutorialTargetObjectFinder;

    FIELDS(_shouldPreventButtonClicks, _showTriggersAndTutorials)
};

} // namespace ui
