/*
 * Follows names through the tables, from abilities to their effects and from abilities through
 * statuses to the abilities those cast. Both paths end in AddEffects, which drops repeats, and
 * GetUniqueDamageTypes joins them into one list of groups. The results are pointers to table rows,
 * which the caller borrows and does not own.
 */
#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"

#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"

namespace battle {

namespace {

template <class T>
void AddOnce(std::vector<T>& list, T item) {
    // A linear search keeps the order of first appearance, which a set would not promise. Effects
    // are compared by address, so the same row counts as a repeat.
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

} // namespace

void AbilityEffectsExtractor::AddEffects(const std::string& abilityId, const data::NameSource& namedBy,
                                         std::vector<const EffectData*>& effects) const {
    // The source passed on for an effect is this ability's row, while namedBy tells where the
    // ability's own name came from.
    for (const std::string& name : _abilities.Named(abilityId, namedBy).EffectsNames)
        if (!name.empty())
            AddOnce(effects, &_effects.Named(name, {"Abilities", "ability", abilityId, "EffectsNames"}));
}

std::vector<const EffectData*> AbilityEffectsExtractor::GetAbilityEffects(const std::vector<std::string>& abilityIds,
                                                                          const data::NameSource& namedBy) const {
    std::vector<const EffectData*> effects;
    for (const std::string& abilityId : abilityIds)
        AddEffects(abilityId, namedBy, effects);
    return effects;
}

std::vector<const EffectData*> AbilityEffectsExtractor::GetStatusEffects(const std::vector<std::string>& abilityIds,
                                                                         const data::NameSource& namedBy) const {
    std::vector<const EffectData*> effects;
    for (const std::string& abilityId : abilityIds) {
        for (const std::string& name : _abilities.Named(abilityId, namedBy).StatusesNames) {
            if (name.empty())
                continue;
            const std::string& cast =
                _statuses.Named(name, {"Abilities", "ability", abilityId, "StatusesNames"}).SetupData.StringValueData;
            // A status without a string value casts nothing and adds nothing. Otherwise the value
            // is taken as an ability's name, with the status as its source.
            if (!cast.empty())
                AddEffects(cast, {"Statuses", "status", name, "StringValueData"}, effects);
        }
    }
    return effects;
}

std::vector<EffectGroup> AbilityEffectsExtractor::GetUniqueDamageTypes(const std::vector<std::string>& abilityIds,
                                                                       const data::NameSource& namedBy) const {
    std::vector<EffectGroup> groups;
    // Direct effects come before those of statuses. If an ability hits with groups A and B and its
    // status with B and C, the answer is A, B, C.
    for (const auto& effects : {GetAbilityEffects(abilityIds, namedBy), GetStatusEffects(abilityIds, namedBy)})
        for (const EffectData* effect : effects)
            for (const EffectGroup group : effect->SetupData.EffectGroup)
                AddOnce(groups, group);

    if (!groups.empty())
        return groups;
    Log::Error(fmt::format("Can't find any effect group types for abilities: {0}", fmt::join(abilityIds, " | ")));
    // The fallback gives callers at least one group to show.
    return {EffectGroup::Physic};
}

} // namespace battle
