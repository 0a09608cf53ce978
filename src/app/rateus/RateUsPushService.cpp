/*
 * Decides when the rating window is due and records the player's answer. The queue entry carries
 * NeedPushWindow as its condition and ShowPushWindow as its action, and both work on the same
 * saved data.
 */
#include "app/rateus/RateUsPushService.h"

#include "app/rateus/RateUsWindow.h"
#include "framework/time/ITimeService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace app {

ui::PushWindowDto RateUsPushService::CreatePushWindowDto() {
    return {"RateUsWindow", [this] { return NeedPushWindow(); }, [this] { Launch(ShowPushWindow()); }};
}

bool RateUsPushService::NeedPushWindow() {
    services::RateUsSaveData& saved = _saves.Progress().RateUs;
    // No date means the window has not been shown yet, so it is due at once.
    if (!saved.LastRateUsDate)
        return true;
    // A time ahead of now (from an edit, or a time cheat undone) lets the day of waiting run from now.
    const DateTime now = _time.UtcNow();
    saved.LastRateUsDate = NoLaterThanNow(*saved.LastRateUsDate, now);
    return !saved.IsRated && !saved.DontWantToRateUs && now - *saved.LastRateUsDate >= TimeSpan::FromDays(1);
}

Task<> RateUsPushService::ShowPushWindow() {
    const bool isRated = co_await _window.Show();
    services::RateUsSaveData& saved = _saves.Progress().RateUs;
    // The first close finds no date and only sets one below. A second close finds that date and
    // ends the offers, so the date must be written after this check.
    if (isRated)
        saved.IsRated = true;
    else if (saved.LastRateUsDate)
        saved.DontWantToRateUs = true;
    saved.LastRateUsDate = _time.UtcNow();
    _saves.SaveProgress(services::SaveReason::RateUsDataChanged, "Rate us shown");
}

} // namespace app
