#include "services/progress/PlayerProgress.h"

#include <nlohmann/json.hpp>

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
    // An odd member of a section is left out, but a section of another shape than a record is no progress of this
    // game.
    std::string_view names;
    auto list = [&](std::string_view all, auto&...) { names = all; };
    value.VisitFields(list);
    while (json.is_object() && !names.empty()) {
        const std::string_view name = FieldList::TakeName(names);
        if (const auto section = json.find(name); section != json.end() && !section->is_null() && !section->is_object())
            Fail("{0}: expected an object, found {1}", name, json::Dump(*section).substr(0, 80));
    }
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
