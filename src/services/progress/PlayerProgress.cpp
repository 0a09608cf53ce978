#include "services/progress/PlayerProgress.h"

namespace services {

void PlayerProgress::Repair(DateTime now) {
    Player.Repair();
    if (Battles.BattleLevel == 0)
        Battles.BattleLevel = 1;
    for (DateTime* started :
         {&Core.LastQuestSimulationTime, &Quests.DailyQuestsStartsTime, &Quests.WeeklyQuestsStartsTime}) {
        if (*started == DateTime())
            *started = now;
    }
}

std::optional<DateTime> PlayerProgress::LatestMomentHeld() const {
    std::optional<DateTime> latest;
    const auto hold = [&](DateTime moment) {
        // The zero date is a time never set.
        if (moment != DateTime() && (!latest || moment > *latest))
            latest = moment;
    };
    for (const DateTime moment : {Player.RegistrationDate, Player.StartedSessionDate, Player.PreviousSessionDate,
                                  Battles.LastBattleAd(), Core.LastQuestSimulationTime, Quests.DailyQuestsStartsTime,
                                  Quests.WeeklyQuestsStartsTime, RateUs.LastRateUsDate.value_or(DateTime())})
        hold(moment);
    if (City.Mine) {
        hold(City.Mine->LastMineTime);
        hold(City.Mine->LastClaimTime);
    }
    for (const auto& [type, restored] : Resources.LastRestoreDates())
        hold(restored);
    for (const auto& [lot, bought] : Purchases.GetBoughtDates())
        hold(bought);
    for (const auto& [type, group] : Offers.GetActiveGroups())
        hold(group.StartedDate);
    for (const auto& [group, action] : PromoActions.GetActiveActions())
        hold(action.StartedDate);
    return latest;
}

} // namespace services

namespace engine {

void Codec<services::PlayerProgress>::Read(const Json& json, services::PlayerProgress& value,
                                           const ReadContext& context) {
    FieldList fields;
    value.VisitFields(fields);
    fields.Read(json, context);
}

void Codec<services::PlayerProgress>::Write(const services::PlayerProgress& value, Json& json) {
    FieldList fields;
    const_cast<services::PlayerProgress&>(value).VisitFields(fields);
    fields.Write(json);
}

} // namespace engine
