#include "services/progress/sections/PlayerSections.h"

namespace services {

void NoAdsSaveData::AddNoAds(int days, DateTime purchaseTime) {
    const DateTime start = std::max(NoAdsExpireDate, purchaseTime);
    // A grant "for ever" may be written as a huge number of days.
    NoAdsExpireDate = days > (DateTime::MaxValue() - start).Days() ? DateTime::MaxValue() : start.AddDays(days);
}

void PlayerSaveData::Repair() {
    for (int* level : {&PlayerLevel, &ArchersLevel}) {
        if (*level == 0)
            *level = 1;
    }
    // The castle table begins at level 1, and a level missing from it would stop the game loading.
    CastleLevel = std::max(CastleLevel, 1);
}

void PlayerSaveData::UpdateSession(DateTime now) {
    if (RegistrationDate == DateTime())
        RegistrationDate = now;
    PreviousSessionDate = StartedSessionDate == DateTime() ? now : StartedSessionDate;
    StartedSessionDate = now;
}

int PlayerSaveData::GetDaysSinceRegistration() const {
    return (StartedSessionDate.Date() - RegistrationDate.Date()).Days();
}

std::optional<DateTime> TimersSaveData::TryGetTimer(const std::string& name) const {
    const DateTime* time = _timers.Find(name);
    return time ? std::optional(*time) : std::nullopt;
}

} // namespace services
