/*
 * Gives typed access to the constants of the "TapClicker" table. Each getter looks its value up by
 * a fixed key when called, so renaming a key in the table means changing it here too.
 */
#pragma once

#include "data/config/BaseConfigConstants.h"

namespace battle {

/// Constants for charging a bonus by tapping. They are loaded, but no rule reads them.
class TapClickerConfig final : public data::BaseConfigConstants {
public:
    std::string ConfigName() const override { return "TapClicker"; }

    float TapAddAmount() const { return Float("tap_add_amount"); }
    float SkillAddAmount() const { return Float("skill_add_amount"); }
    float EffectTime() const { return Float("effect_time"); }
    float DamageBonus() const { return Float("damage_bonus"); }
    float RollbackSpeed() const { return Float("rollback_speed"); }
    float RollbackAttackTriggerTime() const { return Float("rollback_attack_trigger_time"); }
    float RollbackSkillTriggerTime() const { return Float("rollback_skill_trigger_time"); }
    float RollbackSpeedAfterEffect() const { return Float("rollback_speed_after_effect"); }
    // Returns a reference into the loaded data, not a copy, so it must not be kept beyond that
    // data's life.
    const std::string& EffectPathName() const { return Data().at("effect_path_name"); }
};

} // namespace battle
