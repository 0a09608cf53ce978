#pragma once

#include "framework/di/ModuleInitializer.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/windows/BasePresenter.h"

// The smallest complete window set. The game does not load it: to start a new window, copy this file, its source file
// and assets/Windows/MvpTemplate_Window.xml, and replace "MvpTemplate_" by the window's name.

namespace ui {

/// What the window reports.
class IMvpTemplate_EventReceiver {
public:
    virtual ~IMvpTemplate_EventReceiver() = default;
    virtual void OnCloseClicked() = 0;
};

/// The view: it shows what it is given and decides nothing.
class MvpTemplate_Window final : public BaseWindow {
public:
    void Init(IMvpTemplate_EventReceiver& receiver);

private:
    Ref<ButtonListener> _closeButton;

    FIELDS_WITH_BASE(BaseWindow, _closeButton)
};

/// Fills the window and answers its events.
class MvpTemplate_Presenter final : public BasePresenter<MvpTemplate_Window>, public IMvpTemplate_EventReceiver {
public:
    void Show() { Launch(Window().Show()); }
    void OnCloseClicked() override { Launch(Window().Hide()); }

private:
    void OnWindowLoaded(MvpTemplate_Window& window) override { window.Init(*this); }
};

/// All that the rest of the game knows of the window.
class IMvpTemplate_WindowService {
public:
    virtual ~IMvpTemplate_WindowService() = default;
    virtual void Show() = 0;
};

class MvpTemplate_WindowService final : public IMvpTemplate_WindowService, public IDisposable {
public:
    INJECT(MvpTemplate_WindowService(MvpTemplate_Presenter& presenter)) : _presenter(presenter) {}

    void Show() override { _presenter.Show(); }
    void Dispose() override { _presenter.Dispose(); }

private:
    MvpTemplate_Presenter& _presenter;
};

class MvpTemplate_ModuleInitializer final : public ModuleInitializer {
public:
    void Initialize() override;
};

} // namespace ui
