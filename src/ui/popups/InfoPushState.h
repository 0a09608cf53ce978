#pragma once

#include "framework/Prelude.h"

namespace ui {

/// What one info pop-up says and does. The texts are localization keys or plain texts. The states below only fill
/// these fields, so they are passed by value.
struct InfoPushState {
    std::string TitleText;
    std::string DescrText;
    Action ConfirmButtonAction;
    std::string ConfirmButtonText = "#ok";
    /// Without it there is no cancel button.
    Action CancelButtonAction;
    std::string CancelButtonText = "#cancel";
    /// Without it a tap on the background is ignored.
    Action BgButtonAction;

    bool HasCancelAction() const { return static_cast<bool>(CancelButtonAction); }
    bool HasBgAction() const { return static_cast<bool>(BgButtonAction); }

protected:
    InfoPushState(std::string title, std::string descr, Action onConfirm);
};

struct GenericInfoState final : InfoPushState {
    GenericInfoState(std::string title, std::string descr, Action onConfirm,
                     std::optional<std::string> confirmText = std::nullopt, Action onCancel = {},
                     std::optional<std::string> cancelText = std::nullopt, bool blockClickOnBg = false);
};

struct CustomErrorInfoState final : InfoPushState {
    explicit CustomErrorInfoState(std::string descrText, Action onConfirm = {});
};

struct NoInternetConnectionInfoState final : InfoPushState {
    NoInternetConnectionInfoState();
};

struct OldAppVersionInfoState final : InfoPushState {
    explicit OldAppVersionInfoState(Action onConfirm);
};

/// Asks whether to leave the battle; `quitAction` gets the answer.
struct QuitBattleState final : InfoPushState {
    explicit QuitBattleState(const std::function<void(bool)>& quitAction);
};

} // namespace ui
