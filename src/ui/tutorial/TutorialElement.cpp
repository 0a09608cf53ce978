/*
 * Plays a queue of tutorial steps on one screen object. A matching trigger ends the current step,
 * and the next one is set up from the queue until it is empty. The active step is a separate copy,
 * so it can still be read after the queue has moved on or run out. Each step has its own
 * cancellation token, which stops its target search and is also passed to the start callback; the
 * owner learns of starts and ends through the two callbacks.
 */
#include "ui/tutorial/TutorialElement.h"

#include "data/localization/LocalizationService.h"
#include "engine/tween/Tweens.h"
#include "framework/tasks/TaskUtils.h"
#include "ui/tutorial/TutorialTargetObjectFinder.h"
#include "ui/tutorial/TutorialUtils.h"

#include <algorithm>

namespace ui {

REGISTER_COMPONENT(TutorialElement)

void TutorialElement::Init(TutorialSteps steps, TutorialTargetObjectFinder& targetObjectFinder,
                           StepStarted onStepStarted, StepEnded onStepEnded) {
    _stepsQueue = std::move(steps);
    _targetObjectFinder = targetObjectFinder;
    _onStepStarted = std::move(onStepStarted);
    _onStepEnded = std::move(onStepEnded);
    // The queue must hold a step, as at() throws on an empty one.
    _activeStep = _stepsQueue.at(0);
    SetupStep(true);
}

void TutorialElement::RiseTrigger(const std::string& trigger) {
    if (!IsEnded() && std::ranges::count(_activeStep.StepTriggers, trigger) > 0)
        GoToNextStep();
}

// The old step's work is stopped first, so that neither its target search nor its fade can touch
// the next step. The end callback runs before the next step's start callback, which lets the owner
// undo one step's effects before applying the next one's.
void TutorialElement::GoToNextStep() {
    TaskUtils::CancelAndCreateCancellationTokenSource(_cts);
    _appearing.Kill();
    _stepsQueue.pop_front();
    _onStepEnded(_activeStep);
    if (IsEnded())
        return;
    const bool wasVisible = _activeStep.HasStuffToShow();
    _activeStep = _stepsQueue.front();
    // A visible step without a delay that follows another visible one appears at once, so the
    // screen does not flicker between two bubbles. After a step that showed nothing, it fades in.
    SetupStep(_activeStep.Delay > 0 || !wasVisible);
}

void TutorialElement::SetupStep(bool isAnimated) {
    const TutorialData& step = _activeStep;
    Object().SetName(step.StrId);
    SetupBubble();
    _handRect->SetAnchoredPosition(step.HandShift);
    _handRect->SetActive(step.IsShowHand);
    _handRect->SetLocalScale({step.IsFlipHand ? -1 : 1, 1, 1});

    // A step that requires a click on its target offers no tap anywhere, or the player could pass
    // it without that click.
    const bool continuesOnTap = !step.HideTapToContinueButton && !step.IsRequireClick;
    _tapToContinueObject->SetActive(continuesOnTap);
    _tapToContinueButton->Object().SetActive(continuesOnTap);
    _fade->SetActive(step.IsShowFade);
    _glowFrame->SetActive(step.IsShowGlow);

    // The highlight has no place until the target is found.
    _targetObject = nullptr;
    _glowContainer->SetActive(false);
    _fadeMask->SetActive(false);
    if (step.HasTargetPath())
        Launch(SetupGlowFrame(step, _cts.Token()));

    Appear(isAnimated);
    // Comes last, so the owner finds the step fully set up on screen.
    _onStepStarted(step, _cts.Token());
}

void TutorialElement::SetupBubble() {
    _characterRect->SetActive(_activeStep.HasText());
    _characterRect->SetAnchoredPosition(_activeStep.BubbleShift);
    _bubbleLabel->Object().SetActive(_activeStep.HasText());
    _bubbleLabel->SetText(data::LocalizationService::Localize(_activeStep.BubbleText));
}

void TutorialElement::Appear(bool isAnimated) {
    const bool isVisible = _activeStep.HasStuffToShow();
    // A step that shows nothing stays transparent, and an animated one starts so and is faded in
    // below.
    _canvasGroup->SetAlpha(isVisible && !isAnimated ? 1 : 0);
    if (!isVisible || !isAnimated)
        return;
    const float timeScale = _activeStep.CustomData.TimeScale();
    _appearing = tweens::Fade(_canvasGroup->Object(), 1, timeScale * 0.5f);
    _appearing.SetDelay(_activeStep.Delay * timeScale).SetUnscaled();
}

// The step is passed by value because the task outlasts the call and the active step may be
// replaced while it waits.
Task<> TutorialElement::SetupGlowFrame(TutorialData step, CancellationToken token) {
    if (step.Delay > 0)
        co_await DelayUnscaled(step.Delay, token);
    for (int attempt = 0; !(_targetObject = _targetObjectFinder->FindTargetObject(step.TargetPath)); ++attempt) {
        // The first miss is silent, since the target may just need one more frame to appear. From
        // the second miss on, every failed frame is logged, and the search goes on until the
        // target is found or the token is cancelled.
        if (attempt > 0)
            Log::Error("[GD] Cant find object: {0}", step.TargetPath);
        co_await NextFrame(token);
    }
    _glowContainer->SetActive(true);
    _fadeMask->SetActive(step.IsShowGlow);
    FollowTarget();
}

// Runs on every late update, so the highlight keeps up with a moving target. Until one is found
// there is nothing to follow.
void TutorialElement::FollowTarget() {
    if (!_targetObject)
        return;
    const Rect rect = TutorialUtils::GetRectForTarget(*_targetObject, _activeStep.GlowSize, _activeStep.GlowShift);
    // Sizes are set in local units, so the object's scale is divided out: a target 200 wide under
    // a scale of 2 gets a highlight of 100, and with the default padding a mask of 85.
    const Vector2 size = rect.Size() / Object().WorldScale().x;
    const Vector3 center(rect.Center(), 0);
    _glowContainer->SetSize(size);
    _glowContainer->SetPosition(center);
    _fadeMask->SetSize(size - static_cast<float>(_fadeMaskPadding));
    _fadeMask->SetPosition(center);
}

} // namespace ui
