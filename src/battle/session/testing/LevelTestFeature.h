#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Writes the report of a test battle: when the castle was first hurt, and how it all ended.
class LevelTestFeature final : public Feature {
public:
    INJECT(LevelTestFeature(ISystemFactory& systems));
};

} // namespace battle
