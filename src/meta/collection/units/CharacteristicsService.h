#pragma once

#include "battle/effects/EffectTypes.h"
#include "data/config/MissingNames.h"
#include "meta/collection/city/BuildingType.h"
#include "meta/collection/units/CharacteristicData.h"
#include "meta/collection/units/UnitRarity.h"
#include "meta/collection/units/UnitType.h"

namespace battle {
class AbilityEffectsExtractor;
class IStaticDataService;
class IStatsFactory;
class ZonesConfig;
enum class StatsUnit;
struct AbilityStats;
} // namespace battle

namespace meta {

class BuildingsConfig;
struct UnitInfoData;

/// Adds up what an ability does through everything that it sets off. A null ability, and one whose
/// `CalculateViewAttack` is off, counts as 0.
class CharacteristicCalculator {
public:
    INJECT(CharacteristicCalculator(battle::IStatsFactory& stats, battle::ZonesConfig& zones))
        : _stats(stats), _zones(zones) {}

    float GetViewDamage(const battle::AbilityStats* ability, int level, UnitRarity rarity,
                        battle::StatsUnit unit) const;
    float GetSummonHealth(const battle::AbilityStats* ability, int level, UnitRarity rarity) const;

private:
    battle::IStatsFactory& _stats;
    battle::ZonesConfig& _zones;
};

/// Works out from the tables what the cards and windows of units and buildings say about them.
class CharacteristicsService {
public:
    INJECT(CharacteristicsService(battle::IStatsFactory& stats, battle::AbilityEffectsExtractor& extractor,
                                  CharacteristicCalculator& calculator, BuildingsConfig& buildings,
                                  battle::IStaticDataService& staticData))
        : _stats(stats),
          _extractor(extractor),
          _calculator(calculator),
          _buildings(buildings),
          _staticData(staticData) {}

    /// At the card's own level unless one is given.
    std::vector<CharacteristicData> GetCharacteristics(const UnitInfoData& unit, std::optional<int> level = {}) const;
    std::vector<CharacteristicData> GetCharacteristics(UnitType unitType, int id, int level, UnitRarity rarity) const;
    /// The value is 0 at a level that the building does not have.
    std::vector<CharacteristicData> GetCharacteristics(BuildingType buildingType, int level) const;

    /// The names of the unit's abilities, and the row and column that give them.
    std::pair<std::vector<std::string>, data::NameSource> GetUnitAbilityIds(UnitType unitType, int id) const;
    /// Never empty.
    std::vector<battle::EffectGroup> GetDamageTypesOfUnitAbilities(UnitType unitType, int id) const;

private:
    std::vector<CharacteristicData> OfChampion(int id, int level, UnitRarity rarity) const;
    std::vector<CharacteristicData> OfTurret(int id, int level, UnitRarity rarity) const;
    std::vector<CharacteristicData> OfBattleSkill(int id, int level, UnitRarity rarity) const;
    CharacteristicData GoldMineIncome(int level) const;
    float BuildingValue(BuildingType buildingType, int level) const;

    battle::IStatsFactory& _stats;
    battle::AbilityEffectsExtractor& _extractor;
    CharacteristicCalculator& _calculator;
    BuildingsConfig& _buildings;
    battle::IStaticDataService& _staticData;
};

} // namespace meta
