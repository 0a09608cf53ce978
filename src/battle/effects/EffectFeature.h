#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Carries out each effect once, and destroys it a step later.
class EffectFeature final : public Feature {
public:
    INJECT(EffectFeature(ISystemFactory& systems));
};

/// Effects, statuses, buffs, and then the deaths that follow from them.
class ProcessingEffectsAndStatusesFeature final : public Feature {
public:
    INJECT(ProcessingEffectsAndStatusesFeature(ISystemFactory& systems));
};

} // namespace battle
