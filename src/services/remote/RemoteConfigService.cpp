/*
 * Runs a fetch, then an activation, against the platform's source in a retry loop that Load starts
 * without waiting for it. The getters keep no copy and do not check whether loading has ended, so
 * an early call gives whatever the source holds at that moment.
 */
#include "services/remote/RemoteConfigService.h"

#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfigSource.h"
#include "services/analytics/StatisticsService.h"

namespace services {
namespace {

IRemoteConfigSource& Source() {
    return Platform::Get<IRemoteConfigSource>();
}

/// One attempt; gives the reason when it fails.
Task<std::optional<std::string>> TryFetch() {
    try {
        const FetchStatus status = co_await Source().Fetch(TimeSpan{});
        if (status == FetchStatus::Success)
            co_return std::nullopt;
        co_return fmt::format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", status);
    } catch (const std::exception&) {
        co_return "Retrieval hasn't finished.";
    }
}

/// If this fails, whatever was active before still serves.
Task<> TryActivate() {
    try {
        co_await Source().Activate();
    } catch (const std::exception& exception) {
        Log::Error("[RemoteConfigService] {0}", exception.what());
    }
}

} // namespace

void RemoteConfigService::Load() {
    Launch(FetchWithRetry());
}

std::string RemoteConfigService::GetValue(const std::string& key) const {
    return Source().GetValue(key);
}

std::vector<std::string> RemoteConfigService::GetKeysByPrefix(const std::string& prefix) const {
    return Source().GetKeysByPrefix(prefix);
}

Task<> RemoteConfigService::FetchWithRetry() {
    for (int attempt = 1;; ++attempt) {
        const std::optional<std::string> failure = co_await TryFetch();
        if (!failure) {
            // A failed activation is logged inside and not thrown, so it neither repeats the fetch
            // nor keeps the loading from ending.
            co_await TryActivate();
            break;
        }
        if (attempt == MaxRetryAttempts) {
            StatisticsService::ReportError(
                "RemoteConfigService",
                fmt::format("RemoteConfig fetch failed after {0} attempts:\n{1}", MaxRetryAttempts, *failure));
            break;
        }
        // Doubles with each failure: 1000 ms after the first and 2000 ms after the second. The
        // third leaves the loop above, before any wait.
        const int delayMs = InitialRetryDelayMs << (attempt - 1);
        Log::Warning("RemoteConfig fetch failed (attempt {0}/{1}). Retrying in {2}ms...\n{3}", attempt,
                     MaxRetryAttempts, delayMs, *failure);
        co_await DelayUnscaled(static_cast<float>(delayMs) / 1000);
    }
    // Reached after success and after giving up alike, so true means that the attempts are over,
    // not that new values arrived.
    _isLoaded = true;
}

} // namespace services
