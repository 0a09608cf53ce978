#pragma once

#include "ui/windows/BaseWindow.h"

namespace ui {

/// Holds one window, loading it on first use.
class WindowWrapper final : public IDisposable {
public:
    WindowWrapper(std::string windowName, std::function<void(BaseWindow&)> onLoadAction);

    bool IsLoaded() const { return static_cast<bool>(_window); }
    BaseWindow& GetWindow();
    /// Unloads the window.
    void Dispose() override;

private:
    std::string _windowName;
    std::function<void(BaseWindow&)> _onLoadAction;
    Ref<BaseWindow> _window;
};

/// The base of the service that fills the window `T` and decides when it opens and closes.
template <class T>
class BasePresenter : public Owner, public virtual IDisposable {
public:
    void Dispose() override {
        OnDisposed();
        _wrapper.Dispose();
    }

    /// The first call loads it.
    T& Window() { return static_cast<T&>(_wrapper.GetWindow()); }
    bool IsWindowLoaded() const { return _wrapper.IsLoaded(); }

protected:
    BasePresenter()
        : _wrapper(TypeName<T>(), [this](BaseWindow& window) { OnWindowLoaded(dynamic_cast<T&>(window)); }) {}

    /// Once for each load, before `Window` returns.
    virtual void OnWindowLoaded(T& window) = 0;
    virtual void OnDisposed() {}

private:
    WindowWrapper _wrapper;
};

} // namespace ui
