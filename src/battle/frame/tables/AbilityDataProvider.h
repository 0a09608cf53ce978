#pragma once

#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"

namespace battle {

/// The rows of abilities, and of the effects and statuses they name. The rows belong to the tables.
class IAbilityDataProvider {
public:
    virtual ~IAbilityDataProvider() = default;

    /// Null for a name that is no ability.
    virtual const AbilityData* GetAbilityDataByAbilityName(const std::string& abilityName) const = 0;
    virtual bool HasAbilityDataByAbilityName(const std::string& abilityName) const = 0;

    // For these, a name without a row is an error.
    virtual std::vector<const EffectSetupData*> GetEffectsSetupsByAbilityName(const std::string& abilityName) const = 0;
    virtual std::vector<const StatusSetupData*> GetStatusSetupsByAbilityName(const std::string& abilityName) const = 0;
    virtual const EffectSetupData& GetEffectSetupByName(const std::string& effectName) const = 0;
};

/// The tables are already keyed by name, so this needs no index of its own and no initialisation.
class AbilityDataProvider final : public IAbilityDataProvider {
public:
    INJECT(AbilityDataProvider(AbilitiesConfig& abilities, EffectsConfig& effects, StatusesConfig& statuses))
        : _abilities(abilities), _effects(effects), _statuses(statuses) {}

    const AbilityData* GetAbilityDataByAbilityName(const std::string& abilityName) const override;
    bool HasAbilityDataByAbilityName(const std::string& abilityName) const override;
    std::vector<const EffectSetupData*> GetEffectsSetupsByAbilityName(const std::string& abilityName) const override;
    std::vector<const StatusSetupData*> GetStatusSetupsByAbilityName(const std::string& abilityName) const override;
    const EffectSetupData& GetEffectSetupByName(const std::string& effectName) const override;

private:
    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
    StatusesConfig& _statuses;
};

} // namespace battle
