/*
 * Charges for a building's first level or its next one, and hands the matching change of the city
 * save to the payment as a callback. Buying and upgrading share one path that takes the level to
 * be reached, and a payment that went through is then reported to analytics with that level.
 */
#include "meta/collection/city/CityBuyer.h"

#include "meta/collection/city/BuildingsConfig.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

services::CitySaveData& CityBuyer::CitySaveData() const {
    return _saves.Progress().City;
}

// Buying is paid as level 1. A building already in the save is turned down before any payment
// starts, so it cannot be charged twice.
bool CityBuyer::TryBuy(BuildingType type, bool canGoToShop, SceneObject& flyTextAnchor) {
    if (CitySaveData().HasBuilding(type))
        return false;
    return TryBuyOrUpgrade(type, 1, canGoToShop, flyTextAnchor, [&] {
        CitySaveData().AddBuilding(type);
        _saves.SaveProgress(services::SaveReason::BuyCity, fmt::format("City {0}", type));
    });
}

// The price follows the caller's `buildingLevel`, not the save: 3 pays for level 4. It must
// therefore match the saved level.
bool CityBuyer::TryUpgrade(BuildingType type, int buildingLevel, bool canGoToShop, SceneObject& flyTextAnchor) {
    // The save that the payment asks for is written at the end of the frame, and so carries the new level.
    return TryBuyOrUpgrade(type, buildingLevel + 1, canGoToShop, flyTextAnchor, [&] {
        Log::Info("Upgraded!!!");
        CitySaveData().UpgradeBuilding(type);
    });
}

bool CityBuyer::TryBuyOrUpgrade(BuildingType type, int level, bool canGoToShop, SceneObject& flyTextAnchor,
                                const Action& onPaid) {
    const bool isPaid =
        TrySpendResourcesWithWindow(_buildings[type].UpgradeCost, level, services::SaveReason::UpgradeUnit, onPaid,
                                    [&](data::ResourceType resource, int lack) {
                                        ShowNotEnoughResource(canGoToShop, flyTextAnchor, resource, lack);
                                    });
    if (isPaid)
        services::StatisticsService::SendUpgradeEvent(fmt::format("building_{0}", type), level);
    return isPaid;
}

} // namespace meta
