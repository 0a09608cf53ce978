#pragma once

#include "battle/effects/EffectTypes.h"
#include "framework/Prelude.h"

namespace meta {
class CharacteristicsService;
}

namespace battle {

/// Tells which element a champion belongs to.
class EffectGroupService {
public:
    INJECT(EffectGroupService(meta::CharacteristicsService& characteristics)) : _characteristics(characteristics) {}

    /// The first element of its abilities; having several is logged as an error.
    EffectGroup GetChampionDamageGroup(int championId) const;

private:
    meta::CharacteristicsService& _characteristics;
};

} // namespace battle
