#pragma once

#include "battle/effects/EffectTypes.h"
#include "data/config/MissingNames.h"
#include "framework/Prelude.h"

namespace battle {

class AbilitiesConfig;
class EffectsConfig;
class StatusesConfig;
struct EffectData;

/// Works out from the tables what abilities do, for the cards and icons that describe a unit.
class AbilityEffectsExtractor {
public:
    INJECT(AbilityEffectsExtractor(AbilitiesConfig& abilities, EffectsConfig& effects, StatusesConfig& statuses))
        : _abilities(abilities), _effects(effects), _statuses(statuses) {}

    // `namedBy` is the row that gives the abilities' names, which a name that leads nowhere is told by.

    /// Each effect once, in the order it is first named.
    std::vector<const EffectData*> GetAbilityEffects(const std::vector<std::string>& abilityIds,
                                                     const data::NameSource& namedBy) const;
    /// The effects of the abilities that their statuses cast; those abilities' own statuses are not followed.
    std::vector<const EffectData*> GetStatusEffects(const std::vector<std::string>& abilityIds,
                                                    const data::NameSource& namedBy) const;
    /// Never empty: with nothing found it logs an error and answers `Physic`.
    std::vector<EffectGroup> GetUniqueDamageTypes(const std::vector<std::string>& abilityIds,
                                                  const data::NameSource& namedBy) const;

private:
    void AddEffects(const std::string& abilityId, const data::NameSource& namedBy,
                    std::vector<const EffectData*>& effects) const;

    AbilitiesConfig& _abilities;
    EffectsConfig& _effects;
    StatusesConfig& _statuses;
};

} // namespace battle
