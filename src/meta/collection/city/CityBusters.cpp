/*
 * Maps four buildings to battle bonuses and sets each bonus from a level table. Initialize must
 * run first, as it fills the map that the other calls look in. AddBuster then registers a
 * building's table, and UpgradeBuster computes the value from it.
 */
#include "meta/collection/city/CityBusters.h"

#include "meta/collection/city/BuildingsConfig.h"

namespace meta {

void CityBusters::Initialize(const BuildingsConfig& buildingsConfig) {
    _buildings = &buildingsConfig;
    // The map points at members of this object, which must therefore stay at one address.
    _values = {{BuildingType::Workshop, &CastleHpIncreaseValue},
               {BuildingType::MysteriousSource, &CastleManaIncreaseValue},
               {BuildingType::ArchersTower, &ArchersDamageIncreaseValue},
               {BuildingType::Forge, &ChampionsDamageIncreaseValue}};
    for (const auto& [type, value] : _values)
        value->Call(0);
}

void CityBusters::AddBuster(BuildingType type) {
    EventProperty<int>& value = *_values.at(type);
    const std::optional<BuildingSetup>& setup = (*_buildings)[type].BuildingSetup;
    if (!setup)
        Fail("The building '{0}' has no characteristic", type);
    _busters.Add(type, BuildingBuster(value, data::PartLinearUtils::Get(setup->Characteristic)));
}

} // namespace meta
