#pragma once

#include "framework/time/KeptTime.h"
#include "services/progress/sections/BaseSaveData.h"

namespace services {

/// A section that keeps the end of the period without adverts.
class NoAdsSaveData : public BaseSaveData {
public:
    bool IsNoAdsActive(DateTime now) const { return now < NoAdsExpireDate; }
    /// Extends a running period, or starts one at the time of purchase.
    void AddNoAds(int days, DateTime purchaseTime);

    DateTime NoAdsExpireDate;
};

/// The dates of the player's runs, and the levels of the castle and its archers.
class PlayerSaveData : public NoAdsSaveData {
public:
    /// Raises levels of 0 to 1.
    void Repair();
    /// Records the start of a run.
    void UpdateSession(DateTime now);
    /// In calendar days, up to the start of this run.
    int GetDaysSinceRegistration() const;
    /// From the start of the previous run to the start of this one.
    TimeSpan GetTimeSinceLastSession() const { return StartedSessionDate - PreviousSessionDate; }

    DateTime RegistrationDate;
    DateTime StartedSessionDate;
    DateTime PreviousSessionDate;
    int PlayerLevel = 0;
    int CurrentXp = 0;
    int ArchersLevel = 0;
    int CastleLevel = 0;

    FIELDS(RegistrationDate, StartedSessionDate, PreviousSessionDate, PlayerLevel, CurrentXp, ArchersLevel, CastleLevel,
           NoAdsExpireDate)
};

/// The period without adverts, and the rewards for watching one after a lost battle.
class AdsSaveData : public NoAdsSaveData {
public:
    bool IsBattleLostTokenActive = false;
    int BattleLostClaimedTokensCount = 0;

    /// Raises a negative count of rewards claimed to none, so that it can't lift the limit.
    void RepairRanges();

    FIELDS(NoAdsExpireDate, IsBattleLostTokenActive, BattleLostClaimedTokensCount)
};

/// The player's own choices. Volumes run from 0 to 1.
class SettingsSaveData : public BaseSaveData {
public:
    float MusicVolume = 1;
    float SoundsVolume = 1;
    bool ConfirmedPolicy = false;

    /// Brings each volume to between 0 and 1.
    void RepairRanges();

    FIELDS(MusicVolume, SoundsVolume, ConfirmedPolicy)
};

/// The tutorials that have ended, by their main names.
class TutorialsSaveData : public BaseSaveData {
public:
    const std::vector<std::string>& GetCompletedTutorials() const { return _completedTutorials; }
    bool IsTutorialCompleted(const std::string& name) const { return Contains(_completedTutorials, name); }
    void SetTutorialCompleted(const std::string& name) { AddOnce(_completedTutorials, name); }
    void Clear() { _completedTutorials.clear(); }

private:
    std::vector<std::string> _completedTutorials;

    FIELDS(_completedTutorials)
};

/// Named points in time that outlast a run.
class TimersSaveData : public BaseSaveData {
public:
    const OrderedMap<std::string, DateTime>& Timers() const { return _timers; }
    std::optional<DateTime> TryGetTimer(const std::string& name) const;
    void SetTimer(const std::string& name, DateTime time) { _timers.Set(name, time); }
    void RemoveTimer(const std::string& name) { _timers.erase(name); }

private:
    OrderedMap<std::string, DateTime> _timers;

    FIELDS(_timers)
};

/// The game's time as the progress keeps it.
struct SavedKeptTime : KeptTime {};

struct CoreSaveData {
    /// The time up to which the quests have been brought forward.
    DateTime LastQuestSimulationTime;
    /// Written with every save. Read back as empty from a progress that has none, or one that can't be read.
    SavedKeptTime Clock;

    FIELDS(LastQuestSimulationTime, Clock)
};

struct RateUsSaveData {
    std::optional<DateTime> LastRateUsDate;
    bool IsRated = false;
    bool DontWantToRateUs = false;

    FIELDS(LastRateUsDate, IsRated, DontWantToRateUs)
};

} // namespace services

namespace engine {

/// The kept time is bookkeeping that older progress does not have: one that can't be read is read as none, with a
/// warning, rather than stop the start.
template <>
struct Codec<services::SavedKeptTime> {
    static void Read(const Json& json, services::SavedKeptTime& kept, const ReadContext& context);
    static void Write(const services::SavedKeptTime& kept, Json& json) { WriteValue<framework::KeptTime>(kept, json); }
};

} // namespace engine
