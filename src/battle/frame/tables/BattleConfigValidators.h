#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"

namespace battle {

class AbilitiesConfig;
class EffectsConfig;
class MonstersConfig;
class StatusesConfig;
class ZonesConfig;

/// Checks that the attacks that monsters name are abilities.
class MonsterAbilitiesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(MonsterAbilitiesConfigValidator(MonstersConfig& monsters, AbilitiesConfig& abilities))
        : _monsters(monsters), _abilities(abilities) {}

    void Validate() override;

private:
    MonstersConfig& _monsters;
    AbilitiesConfig& _abilities;
};

/// Checks that the effects and statuses that abilities name exist.
class AbilitiesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(AbilitiesConfigValidator(AbilitiesConfig& abilities, EffectsConfig& effects, StatusesConfig& statuses))
        : _abilities(abilities), _effects(effects), _statuses(statuses) {}

    void Validate() override;

private:
    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
    StatusesConfig& _statuses;
};

/// Checks that the zones that effects name exist, and the abilities that zones name.
class ZonesConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(ZonesConfigValidator(ZonesConfig& zones, AbilitiesConfig& abilities, EffectsConfig& effects))
        : _zones(zones), _abilities(abilities), _effects(effects) {}

    void Validate() override;

private:
    ZonesConfig& _zones;
    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
};

} // namespace battle
