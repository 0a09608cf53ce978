#pragma once

#include "framework/Prelude.h"

namespace ui {

class WindowManager;

/// A window as its manager sees it.
class IWindow {
public:
    virtual ~IWindow() = default;

    /// The manager's key for it, and the stem of its tutorial triggers.
    virtual std::string WindowName() const = 0;
    /// Higher draws on top.
    virtual int Order() const = 0;
    /// An empty key plays nothing.
    virtual std::string ShowSound() const = 0;
    virtual std::string HideSound() const = 0;

    virtual void SetActive(bool isActive) = 0;
    virtual void SetWindowManager(WindowManager& manager) = 0;
    virtual void SetOrder(int order) = 0;
    virtual Task<> ShowAnimation() = 0;
    virtual Task<> HideAnimation() = 0;

    /// The window above it has started to hide.
    virtual void OnFocusing() = 0;
    /// It is on top, and some window has finished hiding.
    virtual void OnFocused() = 0;
    /// Its hide animation has ended; it is deactivated right after.
    virtual void OnHidden() = 0;
};

} // namespace ui
