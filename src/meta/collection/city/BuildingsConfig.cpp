/*
 * Reads a config row into a building's data and looks up the price of a level; the column numbers
 * must match the table's layout.
 */
#include "meta/collection/city/BuildingsConfig.h"

namespace meta {

int BuildingData::Cost(data::ResourceType resource, int level) const {
    const auto price = std::ranges::find(UpgradeCost, resource, &data::ResourceData::ResourceType);
    if (price == UpgradeCost.end())
        Fail("The building '{0}' has no price in {1}", Type, resource);
    // Fractions are cut off, so an amount of 120.9 costs 120.
    return math::TruncateToInt(price->Amount.GetByLevel(level));
}

BuildingData BuildingsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Type = row.Enum<BuildingType>(0),
            .HeaderText = row[1],
            .InfoText = row[2],
            .Icon = row[3],
            .Background = row[4],
            .IsInRelease = row.Bool(5),
            .UpgradeCost = data::ResourceFactory::CreateResourceList(row[6]),
            .UnlockLevelData = row.LevelTable(7),
            .BuildingSetup = row.JsonCell<BuildingSetup>(8)};
}

} // namespace meta
