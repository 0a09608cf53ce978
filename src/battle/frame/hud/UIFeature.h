#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// The bars at the top of the screen, and the card counters on the champions.
class UIFeature final : public Feature {
public:
    INJECT(UIFeature(ISystemFactory& systems));
};

} // namespace battle
