#pragma once

#include "engine/canvas/Canvas.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/windows/IWindow.h"

namespace ui {

/// The base of every window view. A window is named after its class and loaded from "Windows/<name>".
class BaseWindow : public Component, public IWindow {
public:
    static constexpr bool NeedsRect = true;

    /// Both go on to their end even if the task is dropped.
    Task<> Show(bool hideOtherWindows = false, bool isUnderTop = false);
    Task<> Hide(bool isInstant = false);

    void PlayAnimation(std::string_view animationName, float normalizedTime);
    /// Snaps a running show or hide animation to its end.
    void EndCurrentAnimation();

    bool IsShowing() const { return _transition == Transition::Showing; }
    bool IsHiding() const { return _transition == Transition::Hiding; }
    bool IsAnimating() const { return _transition != Transition::None; }
    bool IsTopWindow() const;
    bool IsShown() const;

    std::string WindowName() const final;
    int Order() const final { return _canvas->SortingOrder(); }
    void SetOrder(int order) final { _canvas->SetSortingOrder(order); }
    void SetActive(bool isActive) final { Object().SetActive(isActive); }
    void SetWindowManager(WindowManager& manager) final;
    Task<> ShowAnimation() final;
    Task<> HideAnimation() final;

    std::string ShowSound() const override { return "WindowShow"; }
    std::string HideSound() const override { return "WindowHide"; }
    void OnFocusing() override {}
    void OnFocused() override {}
    void OnHidden() override {}

protected:
    Ref<AnimatorWrapper> _windowAnimator;

private:
    enum class Transition { None, Showing, Hiding };

    Task<> Animate(Transition transition, std::string state);

    Ref<Canvas> _canvas;
    Ref<WindowManager> _windowManager;
    CancellationSource _animationCts;
    Transition _transition = Transition::None;

    FIELDS(_windowAnimator, _canvas)
};

} // namespace ui
