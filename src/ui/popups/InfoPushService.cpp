#include "ui/popups/InfoPushService.h"

#include "ui/popups/InfoPushWindow.h"

namespace ui {

REGISTER_COMPONENT(InfoPushWindowContainer)

/// Closes the message box on a click, and then runs what the click stood for.
class InfoPushPresenter final : public Owner, public IInfoPushWindowEventReceiver {
public:
    explicit InfoPushPresenter(InfoPushWindow& window) : _window(window) { window.Init(*this); }

    Task<> Show(InfoPushState state) {
        _state = std::move(state);
        Launch(_window->Show());
        _window->Setup(*_state);
        return _hiddenCs.Wait();
    }

    void OnConfirmClicked() override { Close(_state.value().ConfirmButtonAction); }
    void OnCancelClicked() override { Close(_state.value().CancelButtonAction); }

    void OnBgClicked() override {
        if (_state.value().HasBgAction())
            Close(_state->BgButtonAction);
    }

private:
    void Close(const Action& action) {
        // The action may restart the game, and this presenter with it.
        if (!_window->IsAnimating())
            Forget(HideWindow(action));
    }

    Task<> HideWindow(Action action) {
        // Whoever shows another pop-up from here on waits for that one.
        CompletionSource<> hidden = std::exchange(_hiddenCs, {});
        co_await _window->Hide();
        hidden.TrySetResult();
        if (action)
            action();
    }

    Ref<InfoPushWindow> _window;
    CompletionSource<> _hiddenCs;
    std::optional<InfoPushState> _state;
};

InfoPushService::InfoPushService(InfoPushWindowContainer& windowContainer) : _windowContainer(windowContainer) {}

InfoPushService::~InfoPushService() = default;

Task<> InfoPushService::Show(InfoPushState state) {
    if (!_presenter)
        _presenter = std::make_unique<InfoPushPresenter>(_windowContainer->InfoPushWindow());
    return _presenter->Show(std::move(state));
}

bool InfoPushService::IsShown() const {
    return _windowContainer->InfoPushWindow().Object().IsActiveSelf();
}

} // namespace ui
