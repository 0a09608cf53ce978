#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Shows a status on its target for as long as it lasts.
class StatusVisualsFeature final : public Feature {
public:
    INJECT(StatusVisualsFeature(ISystemFactory& systems));
};

} // namespace battle
