#include "services/auth/AuthService.h"

#include "data/ExitGameUtils.h"
#include "engine/platform/Platform.h"
#include "services/analytics/StatisticsService.h"
#include "ui/popups/InfoPushService.h"

namespace services {
namespace {

constexpr const char* LogPrefix = "[AuthService]";

struct AuthenticationErrorInfoState final : ui::InfoPushState {
    AuthenticationErrorInfoState()
        : InfoPushState("#authentication_error_title", "#authentication_error_descr", &data::ExitGameUtils::ExitGame) {
        ConfirmButtonText = "#restart";
    }
};

} // namespace

Task<> OnlineServicesLoader::Load() {
    co_await Platform::Get<IOnlineKit>().Initialize();
    _isLoaded = true;
}

AuthService::AuthService(ui::InfoPushService& infoPushService)
    : _infoPushService(infoPushService), _kit(Platform::Get<IOnlineKit>()) {
    SetupEvents();
}

void AuthService::SetupEvents() {
    IAuthenticationService& authentication = AuthenticationService();
    Listen(PlayerAccountService().SignedIn, [this] { Launch(SignInWithPlayerAccounts()); });
    Listen(authentication.SignedIn,
           [this] { Log::Info("{0} PlayerID: {1}", LogPrefix, AuthenticationService().PlayerId()); });
    Listen(authentication.SignInFailed,
           [](const RequestFailedError& error) { Log::Error("{0} {1}, {2}", LogPrefix, error.Code(), error.what()); });
    Listen(authentication.SignedOut, [] { Log::Info("{0}Player signed out.", LogPrefix); });
    Listen(authentication.Expired,
           [] { Log::Info("{0}Player session could not be refreshed and expired.", LogPrefix); });
}

std::string AuthService::ReportedPlayerId() const {
    const std::string id = AuthenticationService().PlayerId();
    return id.empty() ? NoAuthId : id;
}

Task<> AuthService::SignInOnGameStart() {
    CheckStates();
    if (IsSessionTokenExists())
        co_await SignInCachedUserAsync();
    CheckStates();
}

void AuthService::CheckStates() const {
    Log::Info("{0} Is SignedIn: {1}", LogPrefix, FlagText(IsSignedIn()));
    Log::Info("{0} Is Authorized: {1}", LogPrefix, FlagText(AuthenticationService().IsAuthorized()));
    Log::Info("{0} Is Expired: {1}", LogPrefix, FlagText(AuthenticationService().IsExpired()));
    Log::Info("{0} Is SessionTokenExists: {1}", LogPrefix, FlagText(IsSessionTokenExists()));
}

Task<> AuthService::SignInCachedUserAsync() {
    try {
        co_await AuthenticationService().SignInAnonymously();
        Log::Info("Sign in anonymously succeeded!");
        Log::Info("PlayerID: {0}", AuthenticationService().PlayerId());
    } catch (const AuthenticationError& error) {
        AuthenticationService().SignOut();
        // The kit's failed sign-in has been told already.
        ShowAuthError(error, true);
    } catch (const RequestFailedError& error) {
        // The credentials stay, so that the next start tries them again.
        ShowAuthError(error, true);
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        ShowAuthError(error);
    }
}

void AuthService::ShowAuthError(const std::exception& error, bool isTold) {
    if (isTold)
        StatisticsService::ReportErrorQuietly(ShortTypeName(typeid(error)), error);
    else
        StatisticsService::ReportError(ShortTypeName(typeid(error)), error);
    // The start waits for a sign-in until the player quits at this pop-up.
    if (data::ExitGameUtils::EndStoppedStartIfUnseen())
        return;
    Launch(_infoPushService.Show(AuthenticationErrorInfoState()));
}

Task<> AuthService::StartPlayerAccountsSignInAsync() {
    if (IsSignedWithPlayerAccounts()) {
        co_await SignInWithPlayerAccounts();
        co_return;
    }
    try {
        co_await PlayerAccountService().StartSignIn();
    } catch (const RequestFailedError& error) {
        Log::Exception(error);
    }
}

Task<> AuthService::SignInWithPlayerAccounts() {
    try {
        co_await AuthenticationService().SignInWithAccessToken(PlayerAccountService().AccessToken());
        Log::Info("SignIn is successful.");
    } catch (const RequestFailedError& error) {
        Log::Exception(error);
    }
}

void AuthService::SignOut() {
    AuthenticationService().SignOut();
    PlayerAccountService().SignOut();
}

Task<> AuthService::DeleteAccount() {
    return AuthenticationService().DeleteAccount();
}

} // namespace services
