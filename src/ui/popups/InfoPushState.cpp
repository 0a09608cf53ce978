/*
 * Fills in the texts and actions for each kind of message box. Every constructor goes through the
 * protected base one, then overrides the defaults it needs. An action left empty also tells the
 * window and its presenter that there is no such choice.
 */
#include "ui/popups/InfoPushState.h"

namespace ui {

InfoPushState::InfoPushState(std::string title, std::string descr, Action onConfirm)
    : TitleText(std::move(title)), DescrText(std::move(descr)), ConfirmButtonAction(std::move(onConfirm)) {}

GenericInfoState::GenericInfoState(std::string title, std::string descr, Action onConfirm,
                                   std::optional<std::string> confirmText, Action onCancel,
                                   std::optional<std::string> cancelText, bool blockClickOnBg)
    : InfoPushState(std::move(title), std::move(descr), std::move(onConfirm)) {
    // Without a given text, the default from the field's initializer stays.
    ConfirmButtonText = confirmText.value_or(ConfirmButtonText);
    CancelButtonText = cancelText.value_or(CancelButtonText);
    CancelButtonAction = std::move(onCancel);
    // Comes after the cancel action is stored, since it copies it. Without a cancel action the
    // background stays inert too, even when it is not blocked.
    if (!blockClickOnBg)
        BgButtonAction = CancelButtonAction;
}

CustomErrorInfoState::CustomErrorInfoState(std::string descrText, Action onConfirm)
    : InfoPushState("Custom error", std::move(descrText), std::move(onConfirm)) {}

NoInternetConnectionInfoState::NoInternetConnectionInfoState()
    : InfoPushState("#no_internet_title", "#no_internet_descr", {}) {
    ConfirmButtonText = "#retry";
}

OldAppVersionInfoState::OldAppVersionInfoState(Action onConfirm)
    : InfoPushState("#old_app_version_title", "#old_app_version_descr", std::move(onConfirm)) {
    ConfirmButtonText = "#go_to_store";
}

QuitBattleState::QuitBattleState(const std::function<void(bool)>& quitAction)
    : InfoPushState("#leave_window_header", "#leave_window_descr", [quitAction] { quitAction(true); }) {
    // Tapping the background counts as staying. The lambdas hold their own copy of `quitAction`,
    // because they run long after this constructor has returned.
    CancelButtonAction = BgButtonAction = [quitAction] { quitAction(false); };
}

} // namespace ui
