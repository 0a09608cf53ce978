#pragma once

#include "data/config/PartLinearData.h"
#include "framework/reactive/EventProperty.h"
#include "meta/collection/city/BuildingType.h"

namespace meta {

class BuildingsConfig;

/// Feeds one battle bonus from a building's level.
class BuildingBuster {
public:
    BuildingBuster(EventProperty<int>& value, data::PartLinearData characteristic)
        : _value(value), _characteristic(std::move(characteristic)) {}

    void SetDataByLevel(int level) { _value.Call(math::TruncateToInt(_characteristic.GetByLevel(level))); }

private:
    EventProperty<int>& _value;
    data::PartLinearData _characteristic;
};

/// The bonuses that the city's buildings give in battle, each 0 until its building stands.
class CityBusters final : public IDisposable {
public:
    EventProperty<int> CastleHpIncreaseValue;
    EventProperty<int> CastleManaIncreaseValue;
    EventProperty<int> ArchersDamageIncreaseValue;
    EventProperty<int> ChampionsDamageIncreaseValue;

    void Initialize(const BuildingsConfig& buildingsConfig);
    void Dispose() override { _busters.clear(); }

    bool HasBusterForBuilding(BuildingType type) const { return _values.contains(type); }
    /// The type must have a bonus that is not registered yet.
    void AddBuster(BuildingType type);
    void UpgradeBuster(BuildingType type, int level) { _busters.at(type).SetDataByLevel(level); }

private:
    const BuildingsConfig* _buildings = nullptr;
    OrderedMap<BuildingType, EventProperty<int>*> _values;
    OrderedMap<BuildingType, BuildingBuster> _busters;
};

} // namespace meta
