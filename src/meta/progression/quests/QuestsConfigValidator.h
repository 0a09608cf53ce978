/*
 * Declares the check that ties the quests table to the conditions table. Both tables are held by
 * reference and read when Validate runs, so they must be loaded by then.
 */
#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"

namespace meta {

class QuestConditionsConfig;
class QuestsConfig;

/// Checks that the conditions that quests count exist.
class QuestsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(QuestsConfigValidator(QuestsConfig& quests, QuestConditionsConfig& conditions))
        : _quests(quests), _conditions(conditions) {}

    void Validate() override;

private:
    QuestsConfig& _quests;
    QuestConditionsConfig& _conditions;
};

} // namespace meta
