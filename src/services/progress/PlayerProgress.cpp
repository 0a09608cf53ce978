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
