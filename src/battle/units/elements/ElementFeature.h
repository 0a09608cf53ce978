#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Reports each hired champion to its element's synergy, and keeps the counters and auras up to date.
class ElementFeature final : public Feature {
public:
    INJECT(ElementFeature(ISystemFactory& systems));
};

} // namespace battle
