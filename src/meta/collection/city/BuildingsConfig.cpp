#include "meta/collection/city/BuildingsConfig.h"

namespace meta {

BuildingData BuildingsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Type = row.Enum<BuildingType>(0),
            .HeaderText = row[1],
            .InfoText = row[2],
            .Icon = row[3],
            .Background = row[4],
            .IsInRelease = row.Bool(5),
            .UpgradeCost = data::ResourceFactory::CreateResourceList(row[6]),
            .UnlockLevelData = row.LevelTable(7),
            .BuildingSetup = data::ParseUtils::ParseJson<BuildingSetup>(row[8])};
}

} // namespace meta
