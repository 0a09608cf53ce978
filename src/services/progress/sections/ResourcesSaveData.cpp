/*
 * Raises stored resource amounts below 0 to 0, naming each entry by its resource type.
 */
#include "services/progress/sections/ResourcesSaveData.h"

#include "services/progress/SavedRange.h"

namespace services {

void ResourcesSaveData::RepairRanges() {
    for (auto& [type, amount] : _resources)
        SavedRange::AtLeast(amount, 0, fmt::format("Resources._resources[{0}]", type));
}

} // namespace services
