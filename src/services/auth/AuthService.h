#pragma once

#include "engine/platform/OnlineKit.h"
#include "framework/Prelude.h"

namespace ui {
class InfoPushService;
}

namespace services {

/// Initialises the online kit. Nothing may send it a request before `IsLoaded`.
class OnlineServicesLoader final : public Owner {
public:
    /// A failure is passed on and leaves `IsLoaded` false.
    Task<> Load();
    bool IsLoaded() const { return _isLoaded; }

private:
    bool _isLoaded = false;
};

/// The game's sign-in state, on which it depends whether progress also goes to the cloud.
class AuthService final : public Owner {
public:
    static constexpr const char* NoAuthId = "<no auth>";

    INJECT(AuthService(ui::InfoPushService& infoPushService));

    IAuthenticationService& AuthenticationService() const { return _kit.Authentication(); }
    IPlayerAccountService& PlayerAccountService() const { return _kit.PlayerAccounts(); }

    bool IsSignedIn() const { return AuthenticationService().IsSignedIn(); }
    bool IsSignedWithPlayerAccounts() const { return PlayerAccountService().IsSignedIn(); }
    bool IsSessionTokenExists() const { return AuthenticationService().SessionTokenExists(); }
    /// The player's id for reports: `NoAuthId` when there is none.
    std::string ReportedPlayerId() const;

    /// Restores the previous run's sign-in. A failure ends in `ShowAuthError`.
    Task<> SignInOnGameStart();
    /// Opens the account portal; `IsSignedIn` turns true some time after the player has signed in there.
    Task<> StartPlayerAccountsSignInAsync();
    void SignOut();
    Task<> DeleteAccount();

    /// Reports the error and shows the pop-up whose only button quits. One that `isTold` is in the log already, as the
    /// kit's failed sign-in is, and is not logged again.
    void ShowAuthError(const std::exception& error, bool isTold = false);

private:
    void SetupEvents();
    void CheckStates() const;
    Task<> SignInCachedUserAsync();
    Task<> SignInWithPlayerAccounts();

    ui::InfoPushService& _infoPushService;
    IOnlineKit& _kit;
};

} // namespace services
