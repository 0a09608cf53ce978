/*
 * Passes requests to show or hide to the window manager, which calls back into `ShowAnimation` and
 * `HideAnimation`. Both run through `Animate`, which keeps `_transition` in step with the
 * animation that is playing. `SetWindowManager` must come before any of the calls that use the
 * manager.
 */
#include "ui/windows/BaseWindow.h"

#include "framework/tasks/TaskUtils.h"
#include "ui/windows/WindowManager.h"

namespace ui {

Task<> BaseWindow::Show(bool hideOtherWindows, bool isUnderTop) {
    return _windowManager->Show(*this, hideOtherWindows, isUnderTop);
}

Task<> BaseWindow::Hide(bool isInstant) {
    return _windowManager->Hide(*this, isInstant);
}

void BaseWindow::PlayAnimation(std::string_view animationName, float normalizedTime) {
    _windowAnimator->PlayAnimation(animationName, normalizedTime);
}

void BaseWindow::EndCurrentAnimation() {
    if (!IsAnimating())
        return;
    _animationCts.Cancel();
    // The state is chosen from `_transition`, so that is reset only afterwards.
    _windowAnimator->SetAnimationToEnd(IsShowing() ? AnimatorWrapper::ShowAnimation : AnimatorWrapper::HideAnimation);
    _transition = Transition::None;
}

bool BaseWindow::IsTopWindow() const {
    return _windowManager->GetTopWindowName() == WindowName();
}

bool BaseWindow::IsShown() const {
    return _windowManager->IsWindowShown(WindowName());
}

std::string BaseWindow::WindowName() const {
    // `typeid(*this)` gives the class of the actual object, so a derived window gets its own name
    // without an override.
    return ShortTypeName(typeid(*this));
}

void BaseWindow::SetWindowManager(WindowManager& manager) {
    _windowManager = manager;
    _canvas->SetOverrideSorting(true);
}

Task<> BaseWindow::ShowAnimation() {
    return Animate(Transition::Showing, AnimatorWrapper::ShowAnimation);
}

Task<> BaseWindow::HideAnimation() {
    return Animate(Transition::Hiding, AnimatorWrapper::HideAnimation);
}

Task<> BaseWindow::Animate(Transition transition, std::string state) {
    // A new animation cancels the one before it, as when a window is hidden while still showing.
    TaskUtils::CancelAndCreateCancellationTokenSource(_animationCts);
    const CancellationToken token = _animationCts.Token();
    _transition = transition;
    // A cancelled wait ends normally here, so the manager's sequence carries on instead of
    // breaking off.
    co_await SuppressCancellation(_windowAnimator->PlayAnimationAndWait(std::move(state), true, token));
    // A cancelled run must leave `_transition` alone: if a hide replaced a show, it already says
    // `Hiding`.
    if (!token.IsCancelled())
        _transition = Transition::None;
}

} // namespace ui
