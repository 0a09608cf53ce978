/*
 * Shows the rating window and turns a tap or a close into a single answer. Show starts a fresh
 * _answer and returns its wait, and both OnPointerClick and OnCloseClicked end in Finish, which
 * completes it. Any star counts as rated, whichever follow-up it leads to.
 */
#include "app/rateus/RateUsWindow.h"

#include "app/rateus/NativeStoreRateUsWindow.h"
#include "app/settings/PublisherAddress.h"
#include "data/localization/LocalizationService.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "ui/popups/InfoPushService.h"

namespace app {
namespace {

constexpr int MostStarsOfAComplaint = 3;

struct ContactUsInfoState final : ui::InfoPushState {
    ContactUsInfoState(const std::string& address, Action onConfirm)
        : InfoPushState("#contact_us_header", data::LocalizationService::Localize("#contact_us_main", address),
                        std::move(onConfirm)) {
        ConfirmButtonText = "#contact_us_copy";
        BgButtonAction = [] {};
    }
};

} // namespace

REGISTER_COMPONENT(StarsContainer)
REGISTER_COMPONENT(RateUsWindow)

void StarsContainer::HighlightStars(int count) {
    // The count falls past zero as the loop runs: with 2, the values tested are 2, 1, 0 and so on,
    // so the first two stars light up and the rest go dark.
    for (const Ref<SceneObject>& star : EnabledStars)
        star->SetActive(count-- > 0);
}

std::optional<int> StarsContainer::ContainStars(const SceneObject& object) const {
    // Show has switched the enabled stars off, so taps are matched against the disabled ones. A
    // hit at index 2 returns 3.
    for (size_t i = 0; i < DisabledStars.size(); ++i) {
        if (object.IsChildOf(*DisabledStars[i]))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

void RateUsWindow::Init(IRateUsWindowEventReceiver& receiver) {
    // Both the pointer and the button actions refer to the receiver, which must outlive the
    // window's use of them.
    _receiver = &receiver;
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

Task<bool> RateUsWindowPresenter::Show() {
    // Replaced before the window shows, so that a tap cannot meet the completed answer of an
    // earlier showing.
    _answer = {};
    Window().StarsContainer->Clear();
    Launch(Window().Show());
    return _answer.Wait();
}

void RateUsWindowPresenter::ShowContactUsWindow() {
    // The copy action captures the address by value, since it may run after this method has
    // returned.
    if (const std::optional<std::string> address = FindPublisherAddress("#contact_us_mail"))
        Launch(
            _infoPush.Show(ContactUsInfoState(*address, [address] { Platform::Get<IClipboard>().SetText(*address); })));
    else
        Launch(_infoPush.Show(ui::GenericInfoState("#contact_us_header", "#contact_us_no_address", [] {})));
}

void RateUsWindowPresenter::OnPointerClick(const PointerEvent& event) {
    // The stars are not buttons, so no input block keeps a second tap from them while the window fades.
    if (!_answer.IsPending() || !event.Target)
        return;
    const std::optional<int> stars = Window().StarsContainer->ContainStars(*event.Target);
    if (!stars)
        return;
    Window().StarsContainer->HighlightStars(*stars);
    // Four stars go to the store's prompt, three to the contact window. The prompt is not awaited,
    // so its outcome does not change the answer.
    if (*stars > MostStarsOfAComplaint)
        Launch(NativeStoreRateUsWindow::Show());
    else
        ShowContactUsWindow();
    Finish(true);
}

void RateUsWindowPresenter::Finish(bool isRated) {
    Launch(Window().Hide());
    // A second close while the window is hiding finds the answer already set and leaves it as it
    // is.
    _answer.TrySetResult(isRated);
}

} // namespace app
