#include "ui/widgets/HintWidget.h"

#include "ui/input/Taps.h"

namespace ui {

REGISTER_COMPONENT(HintWidget)

void HintWidget::Show() {
    _shownAtFrame = Time::FrameCount();
    _tweener.Show(_animTime);
}

void HintWidget::OnUpdate() {
    // A quick tap comes down and goes up in one frame, and must not close the hint that it has opened.
    if (_shownAtFrame == Time::FrameCount())
        return;
    for (const Vector2& tap : TapsOfThisFrame()) {
        if (!RectContainsScreenPoint(Object(), tap))
            Hide();
    }
}

void HintWidget::ApplyProgress(float progress) {
    if (!IsAlive())
        return;
    if (!_initialPosition)
        _initialPosition = Object().AnchoredPosition();
    const float shown = _animationCurve.Evaluate(progress);
    _canvasGroup->SetAlpha(shown);
    Object().SetLocalScale(Vector3(math::Lerp(_startScale, 1.0f, shown)));
    Object().SetAnchoredPosition(math::Lerp(*_initialPosition + _startOffset, *_initialPosition, shown));
}

} // namespace ui
