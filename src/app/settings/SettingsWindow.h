/*
 * Declares the settings window, the receiver interface for its clicks and the presenter that
 * implements both that interface and the service for opening it. The window knows just the
 * receiver, so it needs no access to the services behind the buttons. Control runs from a button
 * through the receiver to the presenter, and the toggles carry the resulting state back as a
 * return value.
 */
#pragma once

#include "app/settings/ISettingsWindowService.h"
#include "engine/canvas/Label.h"
#include "services/account/AuthView.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/windows/BasePresenter.h"
#include "ui/windows/BaseWindow.h"

namespace services {
class VolumeController;
}

namespace app {

class IPrivacyWindowService;
class IRateUsWindowService;

class ISettingsWindowEventReceiver {
public:
    virtual ~ISettingsWindowEventReceiver() = default;

    // Read by `SettingsWindow::Init` to give the toggles their first state, so it must be
    // answerable before any click.
    virtual bool SoundsEnabled() const = 0;
    virtual bool MusicEnabled() const = 0;
    /// Both return the new state.
    virtual bool SoundsToggleClicked() = 0;
    virtual bool MusicToggleClicked() = 0;
    virtual void OnCloseClicked() = 0;
    virtual void OnHelpSupportClicked() = 0;
    virtual void OnPrivacyPolicyClicked() = 0;
};

/// Sound, music, the account and the way to support.
class SettingsWindow final : public ui::BaseWindow {
public:
    void Init(ISettingsWindowEventReceiver& receiver);
    void SetAppVersion(std::string version) { _appVersionText->SetText(std::move(version)); }

    // Public because the presenter passes it to the account view's own presenter.
    Ref<services::AuthView> AuthView;

private:
    // `Init` and `SetAppVersion` use these references without a check, so they must be bound
    // before either is called.
    Ref<ui::ToggleButton> _soundsButton;
    Ref<ui::ToggleButton> _musicButton;
    // Every button in the list closes the window, and an empty list is accepted.
    std::vector<Ref<ui::ButtonDefault>> _closeButtons;
    Ref<ui::ButtonDefault> _privacyPolicyButton;
    Ref<ui::ButtonDefault> _helpSupportButton;
    Ref<Label> _appVersionText;

    FIELDS_WITH_BASE(BaseWindow, AuthView, _soundsButton, _musicButton, _closeButtons, _privacyPolicyButton,
                     _helpSupportButton, _appVersionText)
};

class SettingsWindowPresenter final : public ui::BasePresenter<SettingsWindow>,
                                      public ISettingsWindowService,
                                      public ISettingsWindowEventReceiver {
public:
    INJECT(SettingsWindowPresenter(services::VolumeController& volume, IRateUsWindowService& rateUs,
                                   IPrivacyWindowService& privacy))
        : _volume(volume), _rateUs(rateUs), _privacy(privacy) {}

    void Show() override;

    bool SoundsEnabled() const override;
    bool MusicEnabled() const override;
    bool SoundsToggleClicked() override;
    bool MusicToggleClicked() override;
    // Hides without disposing, so `_authViewPresenter` stays for the next `Show`.
    void OnCloseClicked() override { Launch(Window().Hide()); }
    void OnHelpSupportClicked() override;
    void OnPrivacyPolicyClicked() override;

private:
    void OnWindowLoaded(SettingsWindow& window) override;
    void OnDisposed() override { _authViewPresenter.reset(); }

    services::VolumeController& _volume;
    IRateUsWindowService& _rateUs;
    IPrivacyWindowService& _privacy;
    // Null until `OnWindowLoaded` has run and again after `OnDisposed`.
    std::shared_ptr<services::AuthViewPresenter> _authViewPresenter;
};

} // namespace app
