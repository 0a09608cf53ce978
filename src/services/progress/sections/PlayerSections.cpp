#include "services/progress/sections/PlayerSections.h"

#include "services/progress/SavedRange.h"

namespace services {

void NoAdsSaveData::AddNoAds(int days, DateTime purchaseTime) {
    const DateTime start = std::max(NoAdsExpireDate, purchaseTime);
    // A grant "for ever" may be written as a huge number of days.
    NoAdsExpireDate = days > (DateTime::MaxValue() - start).Days() ? DateTime::MaxValue() : start.AddDays(days);
}

void PlayerSaveData::Repair() {
    // A key that the document lacks reads as 0. Any other level out of its table is brought back, with a log, by
    // the parser, which knows the tables.
    for (int* level : {&PlayerLevel, &ArchersLevel, &CastleLevel}) {
        if (*level == 0)
            *level = 1;
    }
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

void AdsSaveData::RepairRanges() {
    SavedRange::AtLeast(BattleLostClaimedTokensCount, 0, "Ads.BattleLostClaimedTokensCount");
}

void SettingsSaveData::RepairRanges() {
    SavedRange::Bound(MusicVolume, 0.F, 1.F, "Settings.MusicVolume");
    SavedRange::Bound(SoundsVolume, 0.F, 1.F, "Settings.SoundsVolume");
}

} // namespace services

namespace engine {

void Codec<services::SavedKeptTime>::Read(const Json& json, services::SavedKeptTime& kept, const ReadContext& context) {
    framework::KeptTime read;
    try {
        // Read whole or not at all: a kept time with one part left out would be no time that the game kept.
        ReadValue(json, read, ReadContext{context.Names});
    } catch (const Error& failure) {
        services::SavedRange::Warn(fmt::format("Core.Clock was {0}, which cannot be read ({1}), and is now none",
                                               json::Dump(json), failure.what()));
        read = {};
    }
    const std::optional<DateTime> latest = read.LatestShown();
    if (latest && !framework::KeptTime::CanBeShown(*latest)) {
        services::SavedRange::Warn(
            fmt::format("Core.Clock._latestSeen was {0}, which no clock reads, and is now none", latest->ToIso()));
        read = {};
    } else if (latest && read.HoldsBootClockThatNoneReads()) {
        services::SavedRange::Warn(
            fmt::format("Core.Clock._bootClock was {0}, which no boot clock reads, and the boot is forgotten",
                        read.BootClock().Ticks));
        read = framework::KeptTime(*latest, "", {});
    }
    static_cast<framework::KeptTime&>(kept) = read;
}

} // namespace engine
