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
namespace {

/// The names of the sections, as the progress lists its fields.
struct SectionNames {
    std::vector<std::string_view> Names;

    template <class... Section>
    void operator()(std::string_view names, Section&... /*sections*/) {
        for (size_t index = 0; index < sizeof...(Section); ++index)
            Names.push_back(FieldList::TakeName(names));
    }
};

} // namespace

void Codec<services::PlayerProgress>::Read(const Json& json, services::PlayerProgress& value,
                                           const ReadContext& context) {
    FieldList fields;
    value.VisitFields(fields);
    fields.Read(json, context);
    if (!context.Repairs)
        return;
    // A section that is null reads as new, as one that the text lacks. But the game writes every section as a record,
    // so one that it wrote held something there, which is lost to the reading.
    SectionNames sections;
    value.VisitFields(sections);
    json::ReadMembers(json, context, [&](const Json& key, const Json& section) {
        if (json::IsNull(section) && std::ranges::find(sections.Names, json::KeyText(key)) != sections.Names.end()) {
            const NumberRepairs::Place place(context.Repairs, json::KeyText(key), true);
            context.Repairs->Dropped("is null, and reads as new");
        }
    });
}

void Codec<services::PlayerProgress>::Write(const services::PlayerProgress& value, Json& json) {
    FieldList fields;
    const_cast<services::PlayerProgress&>(value).VisitFields(fields);
    fields.Write(json);
}

} // namespace engine
