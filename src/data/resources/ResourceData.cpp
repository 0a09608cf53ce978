/*
 * Splits a text into items and each item into a resource type and a level table. In
 * "Gold:level_table_id" the first part is parsed as the type, the second fetches the
 * `PartLinearData`.
 */
#include "data/resources/ResourceData.h"

#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"

namespace data {

std::vector<ResourceData> ResourceFactory::CreateResourceList(std::string_view text) {
    std::vector<ResourceData> resources;
    for (const std::string& item : ParseUtils::StringToStringArray(text))
        resources.push_back(ParseResource(item));
    return resources;
}

ResourceData ResourceFactory::ParseResource(std::string_view text) {
    const std::vector<std::string> parts = ParseUtils::StringToParts(text, 2);
    return {ParseEnum<ResourceType>(parts[0]), PartLinearUtils::Get(parts[1])};
}

} // namespace data
