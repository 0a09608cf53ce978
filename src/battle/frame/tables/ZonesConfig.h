#pragma once

#include "data/CollisionLayer.h"
#include "data/config/BaseConfig.h"
#include "data/config/ScaleData.h"

namespace battle {

struct ZoneData {
    int Id = 0;
    /// Cast at each unit that enters.
    std::vector<std::string> Abilities;
    float SpawnDelay = 0;
    /// Owned by the zone itself.
    std::vector<std::string> PassiveAbilities;
    std::optional<data::StatScaleValue> Lifetime;
    std::optional<data::StatScalePartLinearData> Health;
    std::vector<data::CollisionLayer> CollisionLayers;
    data::StatScaleValue Radius;
    bool UnapplyStatusesOnExit = false;
    bool ParentByProducer = false;
    bool ExcludeYourself = false;
    bool ProcessCastedEnemies = false;
    std::string View;
    /// The effect shown during `SpawnDelay`, or empty.
    std::string PreView;
};

/// The zones that effects leave on the ground.
class ZonesConfig final : public data::BaseConfig<int, ZoneData> {
public:
    std::string ConfigName() const override { return "Zones"; }

private:
    ZoneData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
