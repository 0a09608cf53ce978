/*
 * Answers lookups by name straight from the three tables. Effects and statuses of an ability take
 * two steps: its row gives their names, then each name is looked up in its own table. The lists
 * hold pointers to setups inside those tables, not copies.
 */
#include "battle/frame/tables/AbilityDataProvider.h"

namespace battle {

const AbilityData* AbilityDataProvider::GetAbilityDataByAbilityName(const std::string& abilityName) const {
    return _abilities.Find(abilityName);
}

bool AbilityDataProvider::HasAbilityDataByAbilityName(const std::string& abilityName) const {
    return _abilities.Data().contains(abilityName);
}

std::vector<const EffectSetupData*>
AbilityDataProvider::GetEffectsSetupsByAbilityName(const std::string& abilityName) const {
    std::vector<const EffectSetupData*> setups;
    // Keeps the order and the repeats of EffectsNames. The braces tell Named where the name was
    // written: table, row label, row and column.
    for (const std::string& name : _abilities[abilityName].EffectsNames)
        setups.push_back(&_effects.Named(name, {"Abilities", "ability", abilityName, "EffectsNames"}).SetupData);
    return setups;
}

std::vector<const StatusSetupData*>
AbilityDataProvider::GetStatusSetupsByAbilityName(const std::string& abilityName) const {
    std::vector<const StatusSetupData*> setups;
    for (const std::string& name : _abilities[abilityName].StatusesNames)
        setups.push_back(&_statuses.Named(name, {"Abilities", "ability", abilityName, "StatusesNames"}).SetupData);
    return setups;
}

const EffectSetupData& AbilityDataProvider::GetEffectSetupByName(const std::string& effectName) const {
    return _effects[effectName].SetupData;
}

} // namespace battle
