#pragma once

#include "data/config/BaseConfig.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

/// A note for whoever reads the table: the battle uses the champions of the saved progress.
struct StartChampionData {
    int Id = 0;
    int Level = 0;
    meta::UnitRarity Rarity = meta::UnitRarity::Common;

    FIELDS(Id, Level, Rarity)
};

struct TestLevelData {
    int Id = 0;
    int BattleLevel = 0;
    StartChampionData StartChampion;
    /// In the order they are chosen: the id of a card, or the negated id of a champion to hire.
    std::vector<int> BattleCards;
};

/// Scripted battles, for balancing.
class TestLevelsConfig final : public data::BaseConfig<int, TestLevelData> {
public:
    std::string ConfigName() const override { return "TestLevels"; }

private:
    TestLevelData ParseData(const data::ConfigRow& row) const override {
        return {.Id = row.Int(0),
                .BattleLevel = row.Int(1),
                .StartChampion = row.JsonCell<StartChampionData>(2).value_or(StartChampionData()),
                .BattleCards = row.Ints(3)};
    }
};

} // namespace battle
