/*
 * Drives a hint's alpha, scale and position from one progress value, which the tweener feeds to
 * ApplyProgress.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "ui/animation/TweenUtils.h"

namespace ui {

/// A pop-up hint that slides in, and goes away at a tap outside it.
class HintWidget : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Show();
    void Hide() { _tweener.Hide(_animTime); }

private:
    void OnUpdate() override;
    void ApplyProgress(float progress);

    Ref<CanvasGroup> _canvasGroup;
    float _animTime = 0.3f;
    float _startScale = 0.9f;
    Vector2 _startOffset{100, 50};
    Curve _animationCurve = Curve::EaseInOut(0, 0, 1, 1);
    // Taken once, at the first progress step, so that later shows start from the same resting
    // place instead of drifting by the offset.
    std::optional<Vector2> _initialPosition;
    std::optional<int> _shownAtFrame;
    InterruptibleTweener _tweener{[this](bool isActive) { Object().SetActive(isActive); },
                                  [this](float progress) { ApplyProgress(progress); }};

    FIELDS(_canvasGroup, _animTime, _startScale, _startOffset, _animationCurve)
};

} // namespace ui
