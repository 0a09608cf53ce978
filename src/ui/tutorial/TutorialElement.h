#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/tutorial/LifeTimeTutorialCollection.h"

namespace ui {

class TutorialTargetObjectFinder;

/// One running tutorial on screen: its bubble, hand, highlight and dimmer, and the steps that it still has to show.
class TutorialElement final : public Component {
public:
    /// The token is cancelled when that step ends.
    using StepStarted = std::function<void(const TutorialData&, CancellationToken)>;
    using StepEnded = std::function<void(const TutorialData&)>;

    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/TutorialElement"};

    /// Sets up the first step at once.
    void Init(TutorialSteps steps, TutorialTargetObjectFinder& targetObjectFinder, StepStarted onStepStarted,
              StepEnded onStepEnded);
    /// Completes the current step if it lists the trigger.
    void RiseTrigger(const std::string& trigger);

    bool IsEnded() const { return _stepsQueue.empty(); }
    /// The steps not yet completed, the current one first.
    const TutorialSteps& RemainingSteps() const { return _stepsQueue; }
    /// The last one, once it has ended.
    const TutorialData& ActiveStep() const { return _activeStep; }
    /// Null until the step's target is found.
    SceneObject* TargetObject() const { return _targetObject.Get(); }
    bool IsWaitingForTap() const { return _tapToContinueButton->Object().IsActiveSelf(); }

private:
    void OnLateUpdate() override { FollowTarget(); }
    void OnDestroy() override { _cts.Cancel(); }

    void GoToNextStep();
    void SetupStep(bool isAnimated);
    void SetupBubble();
    void Appear(bool isAnimated);
    Task<> SetupGlowFrame(TutorialData step, CancellationToken token);
    void FollowTarget();

    Ref<CanvasGroup> _canvasGroup;
    /// Follows the target, and carries the frame and the hand.
    Ref<SceneObject> _glowContainer;
    Ref<SceneObject> _glowFrame;
    Ref<SceneObject> _handRect;
    Ref<SceneObject> _characterRect;
    Ref<Label> _bubbleLabel;
    Ref<SceneObject> _tapToContinueObject;
    /// It needs no action: like any button it sends "ButtonClicked".
    Ref<ButtonListener> _tapToContinueButton;
    Ref<SceneObject> _fade;
    Ref<SceneObject> _fadeMask;
    /// How much smaller than the highlight the hole in the dimmer is.
    int _fadeMaskPadding = 15;

    TutorialData _activeStep;
    TutorialSteps _stepsQueue;
    /// Renewed for each step.
    CancellationSource _cts;
    Tween _appearing;
    Ref<TutorialTargetObjectFinder> _targetObjectFinder;
    StepStarted _onStepStarted;
    StepEnded _onStepEnded;
    Ref<SceneObject> _targetObject;

    FIELDS(_canvasGroup, _glowContainer, _glowFrame, _handRect, _characterRect, _bubbleLabel, _tapToContinueObject,
           _tapToContinueButton, _fade, _fadeMask, _fadeMaskPadding)
};

} // namespace ui
