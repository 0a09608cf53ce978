#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Shows the champions being hired and improved.
class ChampionFeature final : public Feature {
public:
    INJECT(ChampionFeature(ISystemFactory& systems));
};

/// Lets a well cast itself after each attack of a champion.
class WellManaFeature final : public Feature {
public:
    INJECT(WellManaFeature(ISystemFactory& systems));
};

} // namespace battle
