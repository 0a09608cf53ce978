#pragma once

#include "framework/Prelude.h"

namespace data {
class TextWrapper;
}
namespace ui {
class ButtonDefault;
class IRemoveProgressWindowService;
class InfoPushService;
} // namespace ui

namespace services {

class ActualProgressSelector;
class AuthService;
class ISaveLoadService;
class InternetChecker;

/// The account panel of the settings window.
class AuthView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    Ref<ui::ButtonDefault> SignInButton;
    Ref<ui::ButtonDefault> SignOutButton;
    Ref<ui::ButtonDefault> DeleteButton;
    Ref<ui::ButtonDefault> CopyIdButton;
    Ref<data::TextWrapper> SaveType;
    Ref<data::TextWrapper> PlayerId;

    FIELDS(SignInButton, SignOutButton, DeleteButton, CopyIdButton, SaveType, PlayerId)
};

/// Signs in and out and deletes the account. A sign-in is where the progress moves between device and cloud.
class AuthViewPresenter final : public Owner {
public:
    INJECT(AuthViewPresenter(AuthView& view, AuthService& authService, InternetChecker& internetChecker,
                             ISaveLoadService& saveLoadService, ActualProgressSelector& progressSelector,
                             ui::InfoPushService& infoPushService,
                             ui::IRemoveProgressWindowService& removeProgressWindowService));

    /// Also makes the panel usable again after an abandoned sign-in.
    void UpdateView();

private:
    using Operation = Task<> (AuthViewPresenter::*)();

    void Bind(ui::ButtonDefault& button, Operation operation);
    Task<> RunAlone(Operation operation);

    void OnCopyIdClicked() const;
    Task<> OnSignInClicked();
    Task<> OnSignOutClicked();
    Task<> OnDeleteClicked();
    Task<> RestorePlayerProgress();
    Task<bool> AskWhetherToUseLocal();
    Task<> ShowFailure(const std::string& descr);

    Ref<AuthView> _view;
    AuthService& _authService;
    InternetChecker& _internetChecker;
    ISaveLoadService& _saveLoadService;
    ActualProgressSelector& _progressSelector;
    ui::InfoPushService& _infoPushService;
    ui::IRemoveProgressWindowService& _removeProgressWindowService;
    CancellationSource _signIn;
    bool _isBusy = false;
};

} // namespace services
