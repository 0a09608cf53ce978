#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"

#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"

namespace battle {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

} // namespace

std::vector<const EffectData*>
AbilityEffectsExtractor::GetAbilityEffects(const std::vector<std::string>& abilityIds) const {
    std::vector<const EffectData*> effects;
    for (const std::string& abilityId : abilityIds)
        for (const std::string& name : _abilities[abilityId].EffectsNames)
            if (!name.empty())
                AddOnce(effects, &_effects[name]);
    return effects;
}

std::vector<const EffectData*>
AbilityEffectsExtractor::GetStatusEffects(const std::vector<std::string>& abilityIds) const {
    std::vector<std::string> castByStatuses;
    for (const std::string& abilityId : abilityIds)
        for (const std::string& name : _abilities[abilityId].StatusesNames)
            if (const std::string& cast = _statuses[name].SetupData.StringValueData; !cast.empty())
                castByStatuses.push_back(cast);
    return GetAbilityEffects(castByStatuses);
}

std::vector<EffectGroup>
AbilityEffectsExtractor::GetUniqueDamageTypes(const std::vector<std::string>& abilityIds) const {
    std::vector<EffectGroup> groups;
    for (const auto& effects : {GetAbilityEffects(abilityIds), GetStatusEffects(abilityIds)})
        for (const EffectData* effect : effects)
            for (const EffectGroup group : effect->SetupData.EffectGroup)
                AddOnce(groups, group);

    if (!groups.empty())
        return groups;
    Log::Error(fmt::format("Can't find any effect group types for abilities: {0}", fmt::join(abilityIds, " | ")));
    return {EffectGroup::Physic};
}

} // namespace battle
