/*
 * Runs a loop that sleeps until a restore may be due, then adds what each resource has earned
 * since its last restore date. The dates live in the saved progress, so time spent with the game
 * closed counts too. Amounts are added through `ResourceService`, which saves and announces them.
 */
#include "data/resources/RestoreResourceService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "framework/time/ITimeService.h"
#include "services/progress/PlayerProgress.h"

namespace data {
namespace {

// Bounds each sleep, so a resource that stops being full or a changed clock is noticed within this
// time.
constexpr int64_t LongestWaitInSeconds = 5;

int64_t WholeSeconds(TimeSpan span) {
    return span.Ticks / TimeSpan::TicksPerSecond;
}

/// At least 1, since it is a divisor.
int64_t PeriodSeconds(TimeSpan period) {
    return std::max<int64_t>(WholeSeconds(period), 1);
}

} // namespace

void RestoreResourceService::StartRestoreCycle() {
    _cycle.Cancel();
    // A cancelled source stays cancelled, so the new cycle needs a fresh one.
    _cycle = {};
    Launch(RestoreCycle(_cycle.Token()));
}

bool RestoreResourceService::IsRestoring(ResourceType type) const {
    return _constants.ResourceRestoreCooldowns().contains(type) && !Section().IsMax(type);
}

std::optional<TimeSpan> RestoreResourceService::GetTimeToNextRestore(ResourceType type) const {
    const TimeSpan* period = _constants.ResourceRestoreCooldowns().Find(type);
    if (!period)
        return std::nullopt;
    return Section().IsMax(type) ? TimeSpan() : *period - GetTimeSinceRestore(type, _time.UtcNow());
}

void RestoreResourceService::TryRestoreResources() {
    const DateTime now = _time.UtcNow();
    for (const auto& [type, period] : _constants.ResourceRestoreCooldowns()) {
        if (Section().IsMax(type)) {
            // While full, the date keeps moving, so time spent at the cap earns nothing later.
            Section().SetLastRestoreDate(type, now);
            continue;
        }
        // A time ahead of now (an edit, or a time cheat undone) counts from now, so that the bar does not wait for it.
        if (const std::optional<DateTime> last = Section().TryGetLastRestoreDate(type); last && *last > now)
            Section().SetLastRestoreDate(type, now);
        TryRestore(type, period, now);
    }
}

Task<> RestoreResourceService::RestoreCycle(CancellationToken token) {
    while (!token.IsCancelled()) {
        co_await Delay(GetSecondsToNextCheck(), token);
        TryRestoreResources();
    }
}

float RestoreResourceService::GetSecondsToNextCheck() const {
    int64_t wait = LongestWaitInSeconds;
    for (const auto& [type, period] : _constants.ResourceRestoreCooldowns()) {
        if (Section().IsMax(type))
            continue;
        const int64_t elapsed = WholeSeconds(GetTimeSinceRestore(type, _time.UtcNow()));
        // With a period of 300 and 298 seconds elapsed, the wait is 2; with 100 elapsed it would
        // be 200, but the limit of 5 wins.
        wait = std::min(wait, PeriodSeconds(period) - elapsed % PeriodSeconds(period));
    }
    return static_cast<float>(wait);
}

void RestoreResourceService::TryRestore(ResourceType type, TimeSpan period, DateTime now) {
    const std::optional<int> max = Section().TryGetMax(type);
    // Whole periods count: 650 seconds at 300 each give 2. Saturating keeps the product with the
    // restore amount within 64 bits.
    const int64_t periods = math::SaturateToInt(WholeSeconds(GetTimeSinceRestore(type, now)) / PeriodSeconds(period));
    if (!max || periods < 1)
        return;
    const int64_t room = int64_t{*max} - Section().GetAmount(type);
    const int64_t earned = periods * _constants.ResourceRestoreAmounts().GetOr(type, 1);
    // `AddResource` saves the progress, so the date is set first to go into the same save.
    Section().SetLastRestoreDate(type, now);
    // With a cap of 30, 28 held and 10 earned, just 2 are added.
    _resources.AddResource(type, math::SaturateToInt(std::min(room, earned)), services::SaveReason::ResourceRestored);
}

TimeSpan RestoreResourceService::GetTimeSinceRestore(ResourceType type, DateTime now) const {
    const std::optional<DateTime> last = Section().TryGetLastRestoreDate(type);
    // Without a stored date the time counts from the earliest one, which makes a restore due at
    // once.
    return now - (last ? NoLaterThanNow(*last, now) : DateTime::MinValue());
}

services::ResourcesSaveData& RestoreResourceService::Section() const {
    return _saves.Progress().Resources;
}

} // namespace data
