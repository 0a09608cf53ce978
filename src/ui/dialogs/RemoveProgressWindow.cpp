/*
 * Asks for a confirmation that takes several clicks and answers it as an awaitable bool.
 * RequireDelete resets the counter and shows the window; the action button counts down to a yes,
 * and a close button gives a no at once. Both ways end in Finish.
 */
#include "ui/dialogs/RemoveProgressWindow.h"

#include "data/localization/LocalizationService.h"

namespace ui {

REGISTER_COMPONENT(RemoveProgressWindow)

void RemoveProgressWindow::Init(IRemoveProgressWindowEventReceiver& receiver) {
    _actionButton->SetClickAction([&receiver] { receiver.OnActionButtonClicked(); });
    // The window may have several ways out, and all of them count as a refusal.
    for (const Ref<ButtonDefault>& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void RemoveProgressWindow::UpdateText(std::string header, std::string main, std::string timer, std::string button) {
    // These three texts arrive localized, unlike in the shared button, which runs its text through
    // Localize.
    _headerText->SetText(std::move(header));
    _mainText->SetText(std::move(main));
    _timerText->SetText(std::move(timer));
    _actionButton->Localize(std::move(button));
}

Task<bool> RemoveProgressWindowWindowPresenter::RequireDelete() {
    // The old request is answered before the counter is reset. The exchange also leaves a fresh
    // source, which the Wait below belongs to.
    std::exchange(_completion, {}).TrySetResult(false);
    _requiredClickRemain = RequiredClickAmount;
    UpdateWindowText();
    Launch(Window().Show());
    return _completion.Wait();
}

void RemoveProgressWindowWindowPresenter::OnActionButtonClicked() {
    // The remaining count goes 3, 2, 1, 0, and the third click confirms.
    --_requiredClickRemain;
    UpdateWindowText();
    if (_requiredClickRemain <= 0)
        Finish(true);
}

void RemoveProgressWindowWindowPresenter::UpdateWindowText() {
    using data::LocalizationService;
    Window().UpdateText(LocalizationService::Localize("#remove_progress_header"),
                        LocalizationService::Localize("#remove_progress_main"),
                        LocalizationService::Localize("#remove_progress_timer", _requiredClickRemain),
                        LocalizationService::Localize("#remove_progress_button"));
}

void RemoveProgressWindowWindowPresenter::Finish(bool isConfirmed) {
    // The answer comes last, because whoever gets it may restart the game.
    Launch(Window().Hide());
    // The member is replaced before the result is set, so code that runs on the answer can call
    // RequireDelete again without touching the finished source.
    std::exchange(_completion, {}).TrySetResult(isConfirmed);
}

} // namespace ui
