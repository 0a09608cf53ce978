/*
 * Loads a window on the first request and gives it back to the manager on `Dispose`; a later
 * request loads it anew.
 */
#include "ui/windows/BasePresenter.h"

#include "ui/windows/WindowManager.h"

namespace ui {

WindowWrapper::WindowWrapper(std::string windowName, std::function<void(BaseWindow&)> onLoadAction)
    : _windowName(std::move(windowName)), _onLoadAction(std::move(onLoadAction)) {}

BaseWindow& WindowWrapper::GetWindow() {
    if (!_window) {
        _window = Hooks::Get<WindowManager>().LoadWindow(_windowName);
        // `_window` is already set, so the action may itself call `GetWindow` without a second
        // load.
        if (_onLoadAction)
            _onLoadAction(*_window);
    }
    return *_window;
}

void WindowWrapper::Dispose() {
    const Ref<BaseWindow> window = std::exchange(_window, nullptr);
    if (!window)
        return;
    // Without a registered manager, the window's object is destroyed directly.
    if (WindowManager* manager = Hooks::Find<WindowManager>())
        manager->TryUnloadWindow(*window);
    else
        window->Object().Destroy();
}

} // namespace ui
