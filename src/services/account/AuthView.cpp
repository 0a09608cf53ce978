/*
 * Runs the account panel: signing in, signing out, deleting the account and copying the player's
 * id. The account operations are coroutines that share one busy flag, so a tap during one of them
 * is ignored, and the buttons are redrawn from the sign-in state when it ends. Signing in also
 * settles which copy of the progress to keep, and is undone if that step fails. Deletion removes
 * the progress first, then the account, and then leaves the game.
 */
#include "services/account/AuthView.h"

#include "data/ExitGameUtils.h"
#include "data/localization/TextWrapper.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "framework/tasks/TaskUtils.h"
#include "services/auth/AuthService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/remote/InternetChecker.h"
#include "services/storage/ActualProgressSelector.h"
#include "services/storage/CloudSaveProvider.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/dialogs/IRemoveProgressWindowService.h"
#include "ui/fly/FlyTextService.h"
#include "ui/popups/InfoPushService.h"
#include "ui/popups/InfoPushState.h"

namespace services {

REGISTER_COMPONENT(AuthView)

namespace {

// Unscaled pause after signing out and before leaving the game.
constexpr float SettleSeconds = 0.1f;

/// Asks which copy of the progress to keep. A tap on the background does nothing.
struct SelectProgressInfoState final : ui::InfoPushState {
    SelectProgressInfoState(std::string descr, Action onCloud, Action onLocal)
        : InfoPushState("#found_cloud_progress_title", std::move(descr), std::move(onCloud)) {
        // Confirming means the cloud copy, cancelling the local one.
        ConfirmButtonText = "#cloud_save";
        CancelButtonText = "#local_save";
        CancelButtonAction = std::move(onLocal);
    }
};

/// Awaits the step, and logs its failure instead of passing it on.
Task<bool> Succeeds(Task<> step) {
    // Only std::runtime_error and types derived from it count as a failure; other exceptions go on
    // to the caller.
    try {
        co_await step;
        co_return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[AuthViewPresenter] {0}", error.what());
        co_return false;
    }
}

} // namespace

AuthViewPresenter::AuthViewPresenter(AuthView& view, AuthService& authService, InternetChecker& internetChecker,
                                     ISaveLoadService& saveLoadService, ActualProgressSelector& progressSelector,
                                     ui::InfoPushService& infoPushService,
                                     ui::IRemoveProgressWindowService& removeProgressWindowService)
    : _view(view),
      _authService(authService),
      _internetChecker(internetChecker),
      _saveLoadService(saveLoadService),
      _progressSelector(progressSelector),
      _infoPushService(infoPushService),
      _removeProgressWindowService(removeProgressWindowService) {
    Bind(*view.SignInButton, &AuthViewPresenter::OnSignInClicked);
    Bind(*view.SignOutButton, &AuthViewPresenter::OnSignOutClicked);
    Bind(*view.DeleteButton, &AuthViewPresenter::OnDeleteClicked);
    // Copying finishes at once and changes no account state, so it bypasses the busy flag.
    view.CopyIdButton->SetClickAction([self = Ref<AuthViewPresenter>(this)] { self->OnCopyIdClicked(); });
}

void AuthViewPresenter::Bind(ui::ButtonDefault& button, Operation operation) {
    button.SetClickAction(
        [self = Ref<AuthViewPresenter>(this), operation] { self->Launch(self->RunAlone(operation)); });
}

Task<> AuthViewPresenter::RunAlone(Operation operation) {
    // Reads the old flag and sets it in one step: the first tap sees false and goes on, a second
    // one sees true and returns. UpdateView clears the flag.
    if (std::exchange(_isBusy, true))
        co_return;
    co_await (this->*operation)();
    UpdateView();
}

void AuthViewPresenter::UpdateView() {
    _isBusy = false;

    const bool isSignedIn = _authService.IsSignedIn();
    _view->SignInButton->SetActive(!isSignedIn);
    _view->SignOutButton->SetActive(isSignedIn);
    _view->DeleteButton->SetActive(isSignedIn);
    _view->SaveType->Localize(isSignedIn ? "#cloud_save" : "#local_save");

    // With no id the copy button is hidden and the old text is left as it was.
    const std::string id = _authService.AuthenticationService().PlayerId();
    _view->CopyIdButton->SetActive(!id.empty());
    if (!id.empty())
        _view->PlayerId->Localize(id);
}

void AuthViewPresenter::OnCopyIdClicked() const {
    Platform::Get<IClipboard>().SetText(_authService.AuthenticationService().PlayerId());
    ui::FlyTextService::Create(_view->CopyIdButton->Object(), "#copied");
}

Task<> AuthViewPresenter::OnSignInClicked() {
    // Cancels the token of an earlier attempt, so that its wait below can't go on beside this one.
    TaskUtils::CancelAndCreateCancellationTokenSource(_signIn);
    const CancellationToken token = _signIn.Token();

    co_await _internetChecker.WaitForInternetAndPushError();
    token.ThrowIfCancelled();
    // Set before the sign-in starts. If it can't be set, the attempt ends here with the player
    // still signed out.
    if (!CloudSaveProvider::SetChoicePending(true)) {
        co_await ShowFailure("#sign_in_failed_descr");
        co_return;
    }

    co_await _authService.StartPlayerAccountsSignInAsync();
    // The end of the call above is not taken as success: the wait goes on until both the player
    // account and the game's own service report a sign-in, or the token is cancelled.
    co_await WaitUntil([&auth = _authService] { return auth.IsSignedWithPlayerAccounts() && auth.IsSignedIn(); },
                       token);

    if (!co_await Succeeds(RestorePlayerProgress())) {
        // Signs out before the pending mark is taken back, so the account is not left signed in
        // with neither a restored progress nor a mark.
        _authService.SignOut();
        CloudSaveProvider::SetChoicePending(false);
        co_await ShowFailure("#sign_in_failed_descr");
    }
}

Task<> AuthViewPresenter::RestorePlayerProgress() {
    co_await _progressSelector.CacheProgresses();

    // The local copy wins without a question when the cloud is empty or there is no major
    // difference. With an empty cloud HasMajorDiff is not even called, and OverrideProgress gets
    // true.
    bool useLocal = true;
    if (!_progressSelector.IsCloudProgressEmpty() && _progressSelector.HasMajorDiff())
        useLocal = co_await AskWhetherToUseLocal();
    co_await _progressSelector.OverrideProgress(useLocal);

    // Taking the cloud copy replaces the progress under a running game, so the dialog's button
    // leaves the game. Keeping the local copy needs no restart.
    if (!useLocal) {
        co_await _infoPushService.Show(ui::GenericInfoState("#restart_info_title", "#restart_info_descr",
                                                            &data::ExitGameUtils::ExitGame, "#restart"));
    }
}

Task<bool> AuthViewPresenter::AskWhetherToUseLocal() {
    // The handlers capture copies, which complete the same source that is awaited below. The
    // answer comes from there, not from the end of Show.
    CompletionSource<bool> useLocal;
    co_await _infoPushService.Show(SelectProgressInfoState(
        _progressSelector.GetProgressInfoDescr(), [useLocal]() mutable { useLocal.TrySetResult(false); },
        [useLocal]() mutable { useLocal.TrySetResult(true); }));
    // Stays suspended until one of the two buttons has given an answer.
    co_return co_await useLocal.Wait();
}

Task<> AuthViewPresenter::OnSignOutClicked() {
    co_await _internetChecker.WaitForInternetAndPushError();
    _authService.SignOut();
    // Delays the return to RunAlone, and with it the redraw of the buttons.
    co_await DelayUnscaled(SettleSeconds);
}

Task<> AuthViewPresenter::OnDeleteClicked() {
    // Declining the confirmation returns before anything is touched.
    if (!co_await _removeProgressWindowService.RequireDelete())
        co_return;

    co_await _internetChecker.WaitForInternetAndPushError();
    // If the progress can't be deleted, the account is left alone and the game goes on. The
    // reverse order could leave progress behind with its account gone.
    if (!co_await Succeeds(_saveLoadService.DeleteProgress())) {
        co_await ShowFailure("#delete_failed_descr");
        co_return;
    }

    // With the progress gone the game cannot go on, whatever becomes of the account.
    if (!co_await Succeeds(_authService.DeleteAccount()))
        co_await ShowFailure("#delete_account_failed_descr");
    co_await DelayUnscaled(SettleSeconds);
    // Reached whether or not the account was deleted; a failure there only adds a message first.
    data::ExitGameUtils::ExitGame();
}

// The dialog's action is empty: it informs the player and changes nothing.
Task<> AuthViewPresenter::ShowFailure(const std::string& descr) {
    return _infoPushService.Show(ui::GenericInfoState("#account_failed_title", descr, [] {}));
}

} // namespace services
