#pragma once

#include "battle/effects/EffectTypes.h"
#include "meta/collection/units/UnitType.h"

namespace battle {
class AbilityEffectsExtractor;
class IStatsFactory;
} // namespace battle

namespace meta {

/// Works out from the tables what a unit's card says about it.
class CharacteristicsService {
public:
    INJECT(CharacteristicsService(battle::IStatsFactory& stats, battle::AbilityEffectsExtractor& extractor))
        : _stats(stats), _extractor(extractor) {}

    std::vector<std::string> GetUnitAbilityIds(UnitType unitType, int id) const;
    /// Never empty.
    std::vector<battle::EffectGroup> GetDamageTypesOfUnitAbilities(UnitType unitType, int id) const;

private:
    battle::IStatsFactory& _stats;
    battle::AbilityEffectsExtractor& _extractor;
};

} // namespace meta
