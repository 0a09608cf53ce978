/*
 * Looks up the conditions named by the quests in the conditions table and reports the names that
 * are missing, together with the quest's id.
 */
#include "meta/progression/quests/QuestsConfigValidator.h"

#include "data/config/MissingNames.h"
#include "meta/progression/quests/QuestsConfig.h"

namespace meta {

void QuestsConfigValidator::Validate() {
    data::MissingNames conditions(data::TableLabel(_quests.ConfigName()), "quest",
                                  data::TableLabel(_conditions.ConfigName()));
    for (const auto& [id, quest] : _quests.Data())
        for (const QuestConditionData& condition : quest.ConditionsData.Conditions)
            conditions.Expect(_conditions.Find(condition.Name) != nullptr, std::to_string(id), "ConditionsData",
                              condition.Name);
    // Reported after the loops, so one message covers the whole table instead of stopping at the
    // first bad quest.
    TryShowError({conditions.Message()});
}

} // namespace meta
