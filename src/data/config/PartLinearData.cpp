/*
 * Looks up values by level in a shared, read-only map, and finds such tables by id in the config
 * that SetConfig registered. SetConfig therefore has to run before the first Get.
 */
#include "data/config/PartLinearData.h"

#include "data/config/PartLinearsConfig.h"

namespace data {

PartLinearData::PartLinearData(std::string id, std::map<int, float> map)
    : _id(std::move(id)), _map(std::make_shared<const std::map<int, float>>(std::move(map))) {}

float PartLinearData::GetByLevel(int level, bool precisePoints) const {
    const std::map<int, float>& levels = Levels();
    if (const auto found = levels.find(level); found != levels.end())
        return found->second;
    const auto& [lastLevel, lastValue] = *levels.rbegin();
    if (lastLevel < level)
        return lastValue;
    if (!precisePoints)
        return GetValueForLeftConstantInterval(level);
    Log::Error("Level '{0}' not found in map '{1}'", level, _id);
    return lastValue;
}

int PartLinearData::GetLastKey() const {
    return Levels().rbegin()->first;
}

// The public lookups go through here first, so the code that reads the last or a neighbouring
// entry can count on at least one level.
const std::map<int, float>& PartLinearData::Levels() const {
    if (IsEmpty())
        Fail("The level table '{0}' has no levels", _id);
    return *_map;
}

float PartLinearData::GetValueForLeftConstantInterval(int level) const {
    // With levels 1, 5 and 10, level 7 finds 10 above it and steps back to 5. Level 0 finds 1,
    // which has nothing before it, and takes that one.
    const auto above = _map->upper_bound(level);
    return (above == _map->begin() ? above : std::prev(above))->second;
}

void PartLinearUtils::SetConfig(const PartLinearsConfig& config) {
    Hooks::Set(config);
}

const PartLinearData& PartLinearUtils::Get(std::string_view id) {
    const PartLinearsConfig& tables = Hooks::Get<PartLinearsConfig>();
    if (const PartLinearData* table = tables.Find(std::string(id)))
        return *table;
    const std::string rows = TableLabel(tables.ConfigName());
    if (strings::IsBlank(id))
        Fail("The cell names no level table: it is empty, but must name a row of {0}", rows);
    Fail("The cell names the level table '{0}', but {1} has no row of that id", id, rows);
}

} // namespace data
