#pragma once

#include "data/config/BaseConfig.h"
#include "meta/collection/units/UnitRarity.h"

namespace meta {

struct UnitRarityData {
    UnitRarity Rarity = UnitRarity::Common;
    /// The end of the names of its frame sprites.
    std::string FramePattern;
    /// The souls that a promotion into this rarity costs.
    int UpgradeCount = 0;
};

/// The rarities in rising order; the last row is the top one.
class UnitRaritiesConfig final : public data::BaseConfig<UnitRarity, UnitRarityData, &UnitRarityData::Rarity> {
public:
    std::string ConfigName() const override { return "Rarities"; }

private:
    UnitRarityData ParseData(const data::ConfigRow& row) const override {
        return {.Rarity = row.Enum<UnitRarity>(1), .FramePattern = row[2], .UpgradeCount = row.Int(3)};
    }
};

} // namespace meta
