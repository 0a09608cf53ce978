#pragma once

#include "data/config/PartLinearData.h"
#include "data/resources/ResourceType.h"

namespace data {

/// An amount of a resource that depends on a level, such as the cost of an upgrade.
struct ResourceData {
    data::ResourceType ResourceType{};
    PartLinearData Amount;
};

/// Reads "Gold:level_table_id", and lists of those separated by commas.
class ResourceFactory {
public:
    static std::vector<ResourceData> CreateResourceList(std::string_view text);
    static ResourceData ParseResource(std::string_view text);
};

} // namespace data
