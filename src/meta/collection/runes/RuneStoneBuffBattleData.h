#pragma once

#include "battle/effects/EffectTypes.h"
#include "battle/frame/stats/Stats.h"

#include <vector>

namespace meta {

/// What one buff of a slotted rune stone adds to the base stats of the champions of an element.
struct RuneStoneBuffBattleData {
    std::vector<battle::Stats> Stats;
    float Value = 0;
    battle::EffectGroup EffectGroup = battle::EffectGroup::All;
};

} // namespace meta
