#pragma once

#include "meta/collection/city/BuildingType.h"
#include "meta/collection/units/Buyers.h"

namespace services {
class CitySaveData;
}

namespace meta {

class BuildingsConfig;

/// Sells buildings and their levels. The town hall's cap is for the caller to check.
class CityBuyer final : public BuyerBase {
public:
    INJECT(CityBuyer(BuildingsConfig& buildings, services::ISaveLoadService& saves, data::ResourceService& resources,
                     ui::IInsufficientResourceService& insufficientResources))
        : BuyerBase(resources, insufficientResources), _buildings(buildings), _saves(saves) {}

    services::CitySaveData& CitySaveData() const;

    bool TryBuy(BuildingType type, bool canGoToShop, SceneObject& flyTextAnchor);
    /// From `buildingLevel` to the next.
    bool TryUpgrade(BuildingType type, int buildingLevel, bool canGoToShop, SceneObject& flyTextAnchor);

private:
    bool TryBuyOrUpgrade(BuildingType type, int level, bool canGoToShop, SceneObject& flyTextAnchor,
                         const Action& onPaid);

    BuildingsConfig& _buildings;
    services::ISaveLoadService& _saves;
};

} // namespace meta
