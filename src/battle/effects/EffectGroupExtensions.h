/*
 * Matches an element against a filter and finds the buff type that scales vulnerability to it, so
 * that callers need no branch for each element.
 */
#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/effects/buffs/BuffType.h"

namespace battle {

/// Whether `generalGroup` is this element, or all of them.
constexpr bool In(EffectGroup currentGroup, EffectGroup generalGroup) {
    // The order of arguments matters: Fire is in All, but All is not in Fire.
    return generalGroup == EffectGroup::All || generalGroup == currentGroup;
}

/// The buff that scales vulnerability to one element.
inline BuffType ToBuffType(EffectGroup effectGroup) {
    constexpr std::pair<EffectGroup, BuffType> vulnerabilities[] = {
        {EffectGroup::Physic, BuffType::PhysicVulnerabilityScale},
        {EffectGroup::Fire, BuffType::FireVulnerabilityScale},
        {EffectGroup::Ice, BuffType::IceVulnerabilityScale},
        {EffectGroup::Light, BuffType::LightVulnerabilityScale},
        {EffectGroup::Water, BuffType::WaterVulnerabilityScale},
        {EffectGroup::Nature, BuffType::NatureVulnerabilityScale},
        {EffectGroup::Lightning, BuffType::LightningVulnerabilityScale},
        {EffectGroup::Darkness, BuffType::DarknessVulnerabilityScale},
    };
    for (const auto& [group, buff] : vulnerabilities) {
        if (group == effectGroup)
            return buff;
    }
    // All has no row in the table, so it ends here; callers must pass a single element. A new
    // element needs its own row.
    Fail("The group {0} has no vulnerability buff", effectGroup);
}

} // namespace battle
