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
