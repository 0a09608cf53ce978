#pragma once

#include "data/config/ScaleData.h"

#include <vector>

namespace battle {

/// A configured value with the entities whose stats scale it whenever it is used.
struct ScaleValueContainer {
    data::StatScaleValue ScaleValue;
    /// Entity ids, since the container may outlive them.
    std::vector<int> StatScalers;
};

} // namespace battle
