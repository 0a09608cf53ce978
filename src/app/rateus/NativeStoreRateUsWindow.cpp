/*
 * Runs the platform's review prompt in two awaited steps, request and then launch. A stored flag
 * makes later calls return false at once.
 */
#include "app/rateus/NativeStoreRateUsWindow.h"

#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace app {

Task<bool> NativeStoreRateUsWindow::Show() {
    if (Platform::Get<IPreferences>().GetInt(WindowWasShown_PrefKey) == 1)
        co_return false;

    if (const auto error = co_await Platform::Get<IReviewPrompt>().RequestReviewFlow()) {
        Log::Error("NativeStoreRateUsWindow: RequestFlow request ends with an error: {0}", *error);
        co_return false;
    }
    if (const auto error = co_await Platform::Get<IReviewPrompt>().LaunchReviewFlow()) {
        Log::Error("NativeStoreRateUsWindow: LaunchFlow request ends with an error: {0}", *error);
        co_return false;
    }
    // Written only after both steps succeed, so a failed attempt leaves the prompt free to be
    // tried again.
    Platform::Get<IPreferences>().SetInt(WindowWasShown_PrefKey, 1);
    co_return true;
}

} // namespace app
