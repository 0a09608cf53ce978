#pragma once

#include "data/config/BaseConfig.h"
#include "data/resources/ResourceData.h"
#include "meta/collection/city/BuildingType.h"

namespace meta {

struct BuildingSetup {
    /// The id of the level table of the building's value: gold a minute, or the size of its bonus.
    std::string Characteristic;

    FIELDS(Characteristic)
};

struct BuildingData {
    BuildingType Type = BuildingType::Unknown;
    std::string HeaderText;
    std::string InfoText;
    std::string Icon;
    std::string Background;
    /// A building without it is never shown or activated.
    bool IsInRelease = false;
    /// The price of reaching each level, one entry for each resource.
    std::vector<data::ResourceData> UpgradeCost;
    /// The highest level allowed, by the town hall's level.
    data::PartLinearData UnlockLevelData;
    std::optional<meta::BuildingSetup> BuildingSetup;

    std::string IconPath() const { return "Buildings/" + Icon; }
    std::string BackgroundPath() const { return "Buildings/" + Background; }
    /// What reaching that level costs in one resource, which the price must name.
    int Cost(data::ResourceType resource, int level) const;
};

/// The buildings of the city.
class BuildingsConfig final : public data::BaseConfig<BuildingType, BuildingData, &BuildingData::Type> {
public:
    std::string ConfigName() const override { return "Buildings"; }

private:
    BuildingData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
