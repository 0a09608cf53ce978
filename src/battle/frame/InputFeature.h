#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Turns a tap on the field into an entity that lasts one frame.
class InputFeature final : public Feature {
public:
    INJECT(InputFeature(ISystemFactory& systems));
};

} // namespace battle
