/*
 * Shows the privacy window over the loading screen, waits for the player's consent and records it
 * in the progress. The window forwards its clicks to the receiver given to `Init`, which is the
 * presenter. The task returned by `Show` ends when `OnAgreeButtonClick` completes `_agreed`.
 * `OpenPolicy` does not touch the window, so it also serves callers that have not shown it.
 */
#include "app/settings/PrivacyWindow.h"

#include "app/loading/LoadingRoot.h"
#include "app/settings/PublisherAddress.h"
#include "data/localization/LocalizationService.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/popups/InfoPushService.h"

namespace app {
namespace {

using data::LocalizationService;

std::optional<std::string> PolicyAddress() {
    return FindPublisherAddress("#privacy_link");
}

} // namespace

REGISTER_COMPONENT(PrivacyWindow)

void PrivacyWindow::Init(IPrivacyWindowEventReceiver& receiver) {
    // Kept as a plain pointer and captured by reference below, so the receiver must outlive the
    // window's clicks.
    _receiver = &receiver;
    _agreeButton->SetClickAction([&receiver] { receiver.OnAgreeButtonClick(); });
}

// The header and main text arrive already translated, while `agreeButton` is a key that is handed
// to the button's own `Localize`.
void PrivacyWindow::UpdateText(std::string header, std::string main, std::string agreeButton) {
    _headerText->SetText(std::move(header));
    _mainText->SetText(std::move(main));
    _agreeButton->Localize(std::move(agreeButton));
}

PrivacyWindowPresenter::PrivacyWindowPresenter(LoadingRoot& loadingRoot, services::ISaveLoadService& saves,
                                               ui::InfoPushService& infoPush)
    : _loadingRoot(loadingRoot), _saves(saves), _infoPush(infoPush) {}

void PrivacyWindowPresenter::OnWindowLoaded(PrivacyWindow& window) {
    window.Object().SetParent(&_loadingRoot->Object(), false);
    window.Init(*this);
}

Task<> PrivacyWindowPresenter::Show() {
    // Each showing needs a fresh source, or the agreement from an earlier one would end the new
    // wait at once.
    _agreed = {};
    Window().UpdateText(LocalizationService::Localize("#privacy_window_header"),
                        LocalizationService::Localize("#privacy_window_main_text", PolicyAddress().value_or("none")),
                        "#privacy_window_agree_button");
    Launch(Window().Show());
    Window().Object().RequireComponent<Canvas>().SetOverrideSorting(false);
    return _agreed.Wait();
}

void PrivacyWindowPresenter::OpenPolicy() {
    if (const std::optional<std::string> address = PolicyAddress())
        Platform::Get<ILinkOpener>().Open(*address);
    else
        Launch(_infoPush.Show(ui::GenericInfoState("#privacy_window_header", "#privacy_statement", [] {})));
}

void PrivacyWindowPresenter::OnAgreeButtonClick() {
    // Consent is set and the save requested before `_agreed` is completed, so code that resumes
    // after `Show` already finds it in the progress.
    _saves.Progress().Settings.ConfirmedPolicy = true;
    _saves.SaveProgress(services::SaveReason::ConfirmedPolicy, "Confirmed policy");
    Launch(Window().Hide());
    _agreed.TrySetResult();
}

void PrivacyWindowPresenter::OnPointerClick(const PointerEvent& event, const Label& mainText) {
    if (event.Button == PointerButton::Left && mainText.LinkAt(event.Position))
        OpenPolicy();
}

} // namespace app
