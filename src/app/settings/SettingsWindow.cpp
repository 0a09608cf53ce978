/*
 * Connects the settings window to the volume, support and privacy services. The window holds no
 * state of its own: its buttons call the receiver, and the presenter reads the volume controller
 * anew for each answer. `OnWindowLoaded` has to run before `Show` reaches the account view,
 * because it creates that view's presenter.
 */
#include "app/settings/SettingsWindow.h"

#include "app/rateus/RateUsWindow.h"
#include "app/settings/PrivacyWindow.h"
#include "framework/di/DiWrapper.h"
#include "services/audio/VolumeController.h"
#include "services/remote/AppVersionChecker.h"
#include "ui/tutorial/TutorialOrder.h"

namespace app {

REGISTER_COMPONENT(SettingsWindow)

void SettingsWindow::Init(ISettingsWindowEventReceiver& receiver) {
    _soundsButton->Initialize(receiver.SoundsEnabled());
    // The toggle starts from the current state. After that, each click shows whatever state the
    // receiver returns.
    _soundsButton->SetClickAction([&receiver] { return receiver.SoundsToggleClicked(); });
    _musicButton->Initialize(receiver.MusicEnabled());
    _musicButton->SetClickAction([&receiver] { return receiver.MusicToggleClicked(); });
    _privacyPolicyButton->SetClickAction([&receiver] { receiver.OnPrivacyPolicyClicked(); });
    _helpSupportButton->SetClickAction([&receiver] { receiver.OnHelpSupportClicked(); });
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void SettingsWindowPresenter::OnWindowLoaded(SettingsWindow& window) {
    window.Init(*this);
    _authViewPresenter = DiWrapper::Create<services::AuthViewPresenter>(window.AuthView);
}

void SettingsWindowPresenter::Show() {
    Launch(Window().Show());
    Window().SetAppVersion(services::AppVersionPreset::Instance().GetInfo());
    // Refreshed at each opening, since the window and this presenter are kept while the settings
    // are hidden.
    _authViewPresenter->UpdateView();
    Window().SetOrder(ui::OrderAboveTutorials);
}

bool SettingsWindowPresenter::SoundsEnabled() const {
    return _volume.SoundVolume() > 0;
}

bool SettingsWindowPresenter::MusicEnabled() const {
    return _volume.MusicVolume() > 0;
}

bool SettingsWindowPresenter::SoundsToggleClicked() {
    // Any volume above zero counts as on. From 0.4 a click gives 0, and the next click gives 1,
    // not 0.4.
    _volume.SetSoundVolume(SoundsEnabled() ? 0 : 1, true);
    // Read back from the controller, so the button follows the volume that is really in force.
    return SoundsEnabled();
}

bool SettingsWindowPresenter::MusicToggleClicked() {
    _volume.SetMusicVolume(MusicEnabled() ? 0 : 1, true);
    return MusicEnabled();
}

void SettingsWindowPresenter::OnHelpSupportClicked() {
    _rateUs.ShowContactUsWindow();
}

void SettingsWindowPresenter::OnPrivacyPolicyClicked() {
    _privacy.OpenPolicy();
}

} // namespace app
