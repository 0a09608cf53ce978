#pragma once

#include "battle/effects/EffectTypes.h"

namespace meta {
class CharacteristicsService;
}

namespace battle {

class AbilityEffectsExtractor;

/// Tells which element a champion belongs to.
class EffectGroupService {
public:
    INJECT(EffectGroupService(meta::CharacteristicsService& characteristics, AbilityEffectsExtractor& extractor))
        : _characteristics(characteristics), _extractor(extractor) {}

    /// The first element of its abilities; having several is logged as an error.
    EffectGroup GetChampionDamageGroup(int championId) const;

private:
    meta::CharacteristicsService& _characteristics;
    AbilityEffectsExtractor& _extractor;
};

} // namespace battle
