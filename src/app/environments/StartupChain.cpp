/*
 * Runs one step of start-up as a detached coroutine: it switches the environment, then runs the
 * caller's follow-up if there is one. A standard exception from either step is logged and ends in
 * a pop-up with the reason, while a cancellation is passed on.
 */
#include "app/environments/StartupChain.h"

#include "data/ExitGameUtils.h"
#include "data/config/BaseConfigValidator.h"
#include "data/localization/LocalizationService.h"
#include "framework/di/DiWrapper.h"
#include "framework/environments/GameController.h"
#include "ui/input/InputBlocker.h"
#include "ui/popups/InfoPushService.h"

namespace app {
namespace {

Task<> ShowLoadFailure(std::string reason) {
    // When this returns true the start is already being ended, so no pop-up is opened.
    if (data::ExitGameUtils::EndStoppedStartIfUnseen())
        co_return;
    DependencyResolver& resolver = DiWrapper::Resolver();
    // The blocker goes first, because the pop-up's quit button needs the player's input.
    resolver.Get<ui::InputBlocker>().RemoveBlocker(InputBlockKey);
    const std::string text = data::LocalizationService::Localize("#loading_failed_descr") + "\n\n" + reason;
    co_await resolver.Get<ui::InfoPushService>().Show(ui::CustomErrorInfoState(text, &data::ExitGameUtils::ExitGame));
}

Task<> SwitchOrShowFailure(EEnvironmentType next, std::function<Task<>()> then) {
    // Kept outside the try block, since C++ forbids co_await inside a catch handler and the pop-up
    // has to be awaited.
    std::string reason;
    try {
        co_await GameController::SwitchEnvironmentAsync(next);
        if (then)
            co_await then();
        co_return;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const data::SetupValidationError& failure) {
        // The log holds the report already; the player, who may see no log, is shown it here.
        Log::Exception(failure);
        reason = failure.Report();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        reason = exception.what();
    }
    co_await ShowLoadFailure(std::move(reason));
}

} // namespace

void ContinueStartup(EEnvironmentType next, std::function<Task<>()> then) {
    Forget(SwitchOrShowFailure(next, std::move(then)));
}

} // namespace app
