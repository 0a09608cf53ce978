#pragma once

#include "battle/effects/EffectTypes.h"

namespace battle {

/// A kind of monster as the new-monster pop-up and the bestiary show it.
struct EnemyVisualData {
    /// These two are localization keys.
    std::string Name;
    std::string Description;
    std::string Icon;
    std::vector<VulnerabilityModifier> DamageModifiers;
};

} // namespace battle
