#pragma once

#include "battle/model/Feature.h"

namespace battle {

class BattleLifetimeAnalyzer;

/// All the rules of a battle, run once for each fixed step.
class BattleFixedUpdateFeature final : public Feature {
public:
    INJECT(BattleFixedUpdateFeature(ISystemFactory& systems, BattleLifetimeAnalyzer& battleLifetimeAnalyzer));
};

/// What shows a battle, run once for each frame.
class BattleUpdateFeature final : public Feature {
public:
    INJECT(BattleUpdateFeature(ISystemFactory& systems, BattleLifetimeAnalyzer& battleLifetimeAnalyzer));
};

} // namespace battle
