/*
 * Covers whole tables: how rows are read, how level tables and constants answer, and what a
 * failure tells the person who edits them. Most tests mount a small text in place of a file, load
 * it, and compare either the rows or the full message. A failed load is expected to leave the
 * earlier rows alone. Mistakes surface at different moments: many during the load, a bad constant
 * at its first read, and a bad JSON cell in a list that the load leaves behind.
 */
#include "support/Tables.h"
#include "battle/effects/EffectTypes.h"
#include "battle/frame/stats/Stats.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "data/config/ConfigsLoader.h"
#include "data/config/TsvHelper.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/localization/LocalizationsConfig.h"
#include "engine/assets/Resources.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"

namespace data {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using tests::FailureOf;

struct Item {
    int Id = 0;
    float Weight = 0;

    // Names the members for the JSON reader, which is how a cell such as {"Id":1} becomes an Item
    // in the second table below.
    FIELDS(Id, Weight)
};

class ItemsConfig final : public BaseConfig<int, Item> {
    Item ParseData(const ConfigRow& row) const override { return {row.Int(0), row.Float(1)}; }
};

class TablesTest : public tests::EngineTest {
protected:
    // Mounts the text and loads it into the same Items each time, so a test can follow a good load
    // with a bad one and see what remains.
    void LoadItems(std::string text) {
        Resources::MountText("Configs/ItemsConfig.tsv", std::move(text));
        ConfigsLoader::Load(Items);
    }

    ItemsConfig Items;
    tests::FakeProgress Progress;
};

TEST_F(TablesTest, KeepsFileOrderAndIgnoresTheHeaderAndCarriageReturns) {
    // The header is skipped whatever it says. The second row's empty cell gives a weight of 0 and
    // is still a cell, which its tab ensures.
    LoadItems("whatever\r\n7\t1.5\r\n3\t");
    EXPECT_THAT(Items.Data().Keys(), ElementsAre(7, 3));
    EXPECT_EQ(Items[7].Weight, 1.5f);
    // The last key is that of the last row, 3, and not the greatest one, 7.
    EXPECT_EQ(Items.GetLastKey(), 3);

    // An empty text is a valid table without rows; the error comes only when its last key is asked
    // for.
    LoadItems("");
    EXPECT_FAILS_WITH(Items.GetLastKey(), "no rows");
}

TEST_F(TablesTest, AFailureNamesItsPlaceAndKeepsTheOldRows) {
    // Has to come first, while nothing is mounted at the path yet.
    EXPECT_FAILS_WITH(ConfigsLoader::Load(Items), "Can't load config at 'Configs/ItemsConfig'");
    LoadItems("h\n9\t1");
    // A row is named by its key and its line, a column by its header, or by its number where it has none.
    EXPECT_FAILS_WITH(LoadItems("Id\tWeight\n1\t1\n2\tx"),
                      "string 'x' to float (table 'ItemsConfig', row '2' on line 3, column 'Weight')");
    EXPECT_FAILS_WITH(LoadItems("h\n1\t1\n2\tx"),
                      "string 'x' to float (table 'ItemsConfig', row '2' on line 3, column 2)");
    EXPECT_FAILS_WITH(LoadItems("h\n1\t1\n1\t2"), "The key '1' is taken by an earlier row, but each row needs a key of "
                                                  "its own (table 'ItemsConfig', row '1' on line 3)");
    // The text ends in a line break, which leaves an empty third line. It counts as a row of one
    // empty cell, and the message gives just its line, as there is no key to show.
    EXPECT_FAILS_WITH(LoadItems("Id\tWeight\n1\t1\n"),
                      "The row ends before this column: it has only 1 cell(s) (table 'ItemsConfig', the row on line 3, "
                      "column 'Weight')");
    // None of the four failed loads above may have touched the row loaded before them.
    EXPECT_THAT(Items.Data().Keys(), ElementsAre(9));
}

struct Gear {
    std::string Id;
    // Points at a row of the level tables and does not own it.
    const PartLinearData* Cost = nullptr;
    ResourceType Kind{};
    // Stays empty when the cell's JSON cannot be read, which does not fail the load.
    std::optional<Item> Setup;
};

/// A table with a cell of each kind that a row of another table may need: a level table, a name, JSON.
class GearConfig final : public BaseConfig<std::string, Gear> {
    Gear ParseData(const ConfigRow& row) const override {
        return {row[0], &row.LevelTable(1), row.Enum<ResourceType>(2), row.JsonCell<Item>(3)};
    }
};

TEST_F(TablesTest, AFailureOfACellSaysWhatIsWrongInTheWordsOfItsColumn) {
    tests::UseLevelTables("cost | 1 | 5");
    GearConfig gear;
    const auto load = [&](const std::string& row) {
        // This header has a name for each column, so the messages below can use the name instead
        // of a number.
        Resources::MountText("Configs/GearConfig.tsv", "Id\tCost\tKind\tSetup\n" + row);
        ConfigsLoader::Load(gear);
    };
    // Each row has one faulty cell, and the cells before it are valid, because the columns are
    // read from left to right and the first fault ends the load.
    const std::pair<const char*, const char*> cases[] = {
        {"sword\t\tGold\t", "The cell names no level table: it is empty, but must name a row of PartLinears (table "
                            "'GearConfig', row 'sword' on line 2, column 'Cost')"},
        {"sword\tcots\tGold\t", "The cell names the level table 'cots', but PartLinears has no row of that id "
                                "(table 'GearConfig', row 'sword' on line 2, column 'Cost')"},
        {"sword\tcost\t\t", "Enum 'ResourceType' doesn't have a case for an empty value: it is empty, but must "
                            "name one (table 'GearConfig', row 'sword' on line 2, column 'Kind')"},
    };
    for (const auto& [row, message] : cases) {
        SCOPED_TRACE(row);
        EXPECT_FAILS_WITH(load(row), message);
        // Loads the row once more to get the whole message, which must speak of tables and cells
        // and not of the container behind them.
        EXPECT_THAT(FailureOf([&] { load(row); }), ::testing::Optional(Not(HasSubstr("dictionary"))));
    }

    // A cell of JSON that does not parse reads as none, and waits, untold, for the validators.
    load("sword\tcost\tGold\t{\"Id\":1}\nshield\tcost\tGem\t{\"Id\":tru}");
    EXPECT_EQ(gear["sword"].Setup->Id, 1);
    EXPECT_FALSE(gear["shield"].Setup);
    EXPECT_TRUE(Logs.Entries().empty());
    // The bad cell is recorded with its row, column, text and reason, so a later check can report
    // it although the load passed in silence.
    ASSERT_EQ(gear.UnreadableCells().size(), 1U);
    const UnreadableCell& cell = gear.UnreadableCells()[0];
    EXPECT_EQ(cell.Row, "shield");
    EXPECT_EQ(gear.ColumnName(cell.Column), "Setup");
    EXPECT_EQ(cell.Value, R"({"Id":tru})");
    // Column 10 is the closing brace of {"Id":tru}, the place where the word "true" breaks off.
    EXPECT_EQ(cell.Reason, "line 1 is not valid JSON (column 10)");
    // A new load starts a new list, so the old finding must not survive it.
    load("sword\tcost\tGold\t{\"Id\":1}");
    EXPECT_TRUE(gear.UnreadableCells().empty());
}

TEST_F(TablesTest, LoadsTenTablesAFrame) {
    Resources::MountText("Configs/ItemsConfig.tsv", "h\n1\t1");
    // Sized once and never grown, because the collection refers to these very tables and growing
    // the vector would move them.
    std::vector<ItemsConfig> tables(20);
    DependencyCollection<IConfigParser> parsers;
    for (ItemsConfig& table : tables)
        parsers.Add(table);
    HardLocalizationsConfig hard;
    ConfigsLoader loader(hard, Local<PartLinearsConfig>(), parsers);

    std::vector<float> fractions;
    Task<> load = loader.LoadConfigs([&](float fraction) { fractions.push_back(fraction); });
    // Checked before the task is awaited: starting the load must not have filled the second table
    // yet.
    EXPECT_TRUE(tables[1].Data().empty());
    Await(std::move(load));
    // Twenty tables at ten a frame make two batches. Progress is told before each, as 0/20 and
    // then 10/20, so the list has no closing 1.
    EXPECT_THAT(fractions, ElementsAre(0, 0.5f));
    EXPECT_FALSE(tables.back().Data().empty());
}

TEST_F(TablesTest, LevelTablesStepAndNeverInterpolate) {
    // The levels need not be sorted, and a value too many, 999, is ignored. A loop is written as
    // start, step and count: "loop" has the levels 1, 3 and 5 with the values 10, 12.5 and 15. A
    // count of 0 still makes one entry, so "one" holds level 3.
    tests::UseLevelTables("hp | 10,1,5 | 300,100,200,999 \n loop | 1:2:3 | 10:2.5:3 \n one | 3:1:0 | 8");
    const PartLinearData& hp = PartLinearUtils::Get("hp");
    EXPECT_EQ(hp.GetByLevel(5), 200);
    // A level past the last one takes the last value, 300, without a log entry.
    EXPECT_EQ(hp.GetByLevel(12), 300);
    // With false, a missing level falls back to the nearest one below it: 7 uses level 5. Level 0
    // has none below and takes the first.
    EXPECT_EQ(hp.GetByLevel(7, false), 200);
    EXPECT_EQ(hp.GetByLevel(0, false), 100);
    EXPECT_EQ(PartLinearUtils::Get("loop").GetByLevel(5), 15);
    EXPECT_EQ(PartLinearUtils::Get("one").GetLastKey(), 3);
    // Has to be checked before the next lookup, which is meant to log.
    EXPECT_TRUE(Logs.Entries().empty());

    // Without false, a gap inside the table is reported, and the answer is the value of the
    // highest level, 300, not that of level 1.
    EXPECT_EQ(hp.GetByLevel(2), 300);
    EXPECT_TRUE(Logs.Contains("Level '2' not found in map 'hp'"));

    // Too few values are refused, although a surplus was accepted above.
    EXPECT_FAILS_WITH(tests::UseLevelTables("a | 1,2,3 | 1,2"), "'a' should has the same X and Y values: 3 != 2");
    EXPECT_FAILS_WITH(tests::UseLevelTables("a | 1,2,2 | 1,2,3"), "'a' contains duplicated X keys: '2'");
}

TEST_F(TablesTest, ALoopIsBoundedAndNamesItsCell) {
    // A step of 0 is allowed for values and repeats the 5 for all three levels. The same step for
    // levels would repeat a key, and a case below expects that to fail.
    tests::UseLevelTables("flat | 1:1:3 | 5:0:3");
    EXPECT_EQ(PartLinearUtils::Get("flat").GetByLevel(3), 5);

    const std::pair<const char*, const char*> cases[] = {
        {"a | 1:1:100001 | 1", "The loop '1:1:100001' makes 100001 entries, more than 100000"
                               " (table 'PartLinearsConfig', row 'a' on line 2, column 2)"},
        {"a | 1:1:3 | 1:1:100001", "more than 100000 (table 'PartLinearsConfig', row 'a' on line 2, column 3)"},
        {"a | 4:0:3 | 1,2,3",
         "The loop '4:0:3' repeats one level: its step is 0 (table 'PartLinearsConfig', row 'a' on "
         "line 2, column 2)"},
    };
    for (const auto& [row, message] : cases)
        EXPECT_FAILS_WITH(tests::UseLevelTables(row), message);

    // Each cell within its bound; five rows fill the table to its own, and the sixth takes it past.
    std::string manyRows;
    // A row makes 100000 levels and 100000 values, so r0 to r4 add up to exactly 1000000. The
    // levels of r5 are the first cell over the limit, which is why the error names its column 2.
    for (int row = 0; row < 6; ++row)
        manyRows += fmt::format("r{0} | 1:1:100000 | 1:0:100000\n", row);
    EXPECT_FAILS_WITH(tests::UseLevelTables(manyRows), "The cell '1:1:100000' takes the table past 1000000 entries in "
                                                       "all (table 'PartLinearsConfig', row 'r5' on line 7, column 2)");
}

TEST_F(TablesTest, AConstantIsParsedOnFirstUseAndFailsAlone) {
    // Making the table succeeds although the first value is not a whole number and many keys are
    // absent. Both mistakes show only when the constant concerned is read.
    const auto constants = tests::MakeTable<CommonConstantsConfig>(R"(
        reroll_ad_hours_cooldown          | 1.5
        daily_lot_refresh_cooldown_hours  | 0.1
        battle_pass_start_date            |
        battle_cards_only_hire_champ_draws | 1:1:1,1:2:0.5)");
    EXPECT_FAILS_WITH(constants.RerollAdHoursCooldown(), "key 'reroll_ad_hours_cooldown'");
    EXPECT_FAILS_WITH(constants.BattleEnergyPrice(),
                      "The key is missing: the table has no row of it, but the game reads one (table "
                      "'CommonConstantsConfig', key 'battle_energy_price')");
    // A repeated key is a fault of the table and not of one constant, so it already fails the
    // load.
    EXPECT_FAILS_WITH(tests::MakeTable<CommonConstantsConfig>("wave_bar_delay | 1\nwave_bar_delay | 2"),
                      "The key 'wave_bar_delay' is taken by an earlier row, but each row needs a key of its own (table "
                      "'CommonConstantsConfig', row 'wave_bar_delay' on line 3)");
    // 0.1 of an hour is 6 minutes.
    EXPECT_EQ(constants.DailyLotRefreshCooldown(), TimeSpan::FromMinutes(6));
    // Index 1 is the second entry, "1:2:0.5", and the 2 in its middle is the number of slots.
    EXPECT_EQ(constants.BattleCardsOnlyHireChampDraws().at(1).MaxOccupiedSlots, 2);

    const DateTime firstRead = DateTime::FromParts(2027, 1, 4, 12);
    EXPECT_EQ(constants.BattlePassStartDate(firstRead), firstRead);
    // The row's date is empty, so the first read settles on the time it was given. The read an
    // hour later must return that same time and not its own.
    EXPECT_EQ(constants.BattlePassStartDate(firstRead.AddHours(1)), firstRead);
}

// The load never looks at a constant, so a mistake in one would otherwise wait for the first player who needs it.
TEST_F(TablesTest, EveryConstantOfTheGameParses) {
    // The real level tables come first, since constants can name them.
    tests::UseRealLevelTables();
    CommonConstantsConfig constants;
    ConfigsLoader::Load(constants);

    using C = CommonConstantsConfig;
    // Takes each getter as a pointer to a member. Their return types differ, so the lambda has to
    // be generic.
    const auto readOne = [&](auto getter) {
        // A constant with a fallback is given the time of its first read.
        if constexpr (std::is_invocable_v<decltype(getter), const C&>)
            (constants.*getter)();
        else
            (constants.*getter)(DateTime::FromParts(2027, 1, 4, 12));
    };
    // Calls the getters from left to right and returns how many there were, which is compared with
    // the size of the table below.
    const auto read = [&](auto... getters) {
        (readOne(getters), ...);
        return sizeof...(getters);
    };
    const size_t count = read(
        &C::ResourceStartAmounts, &C::ResourceMaxLimits, &C::ResourceRestoreCooldowns, &C::ResourceRestoreAmounts,
        &C::BattleEnergyLimitPartlinear, &C::BattleEnergyPrice, &C::DefaultChampions, &C::DefaultBattleSkills,
        &C::RarityScalesUnits, &C::RarityScalesSummons, &C::RarityScalesSkillsEffects, &C::DefeatedEnemyInfoRewards,
        &C::SquadBattleSkillTabUnlock, &C::BaseMovementSpeed, &C::WaveBarDelay, &C::ElementDamageIncreaseValue,
        &C::BattlePointsPartLinear, &C::BattlePointsLimit, &C::BattleBackButtonUnlock, &C::BattleSpeedButtonUnlock,
        &C::BattleExtraRewardWeights, &C::BattleExtraRewardUnlock, &C::BattleCardsInitialPool,
        &C::BattleCardsOnlyHireChampDraws, &C::BattleCardsDrawWeightScale, &C::EvolveBattleCardWeightScale,
        &C::BattleSkillHealMinCardsDraw, &C::BattleSkillHealFirstTryChanceScale, &C::BattleSkillHealReplayChanceScale,
        &C::RerollButtonUnlock, &C::RerollAdButtonUnlock, &C::RerollPriceMain, &C::RerollPriceReserve,
        &C::RerollAdHoursCooldown, &C::MainButtonsShowUnlocks, &C::MainButtonsUnfadeUnlocks,
        &C::MainButtonsExtraUnlocks, &C::OfferButtonsLimit, &C::PushWindowCommonCooldown, &C::FastRaidPrices,
        &C::ShiftOfGameDayStart, &C::BattlePassDuration, &C::BattlePassStartDate, &C::DailyLotRefreshCooldown,
        &C::FirstNoviceRewardDelayHours, &C::BattleLostAdsUnlock, &C::BattleLostAdsRewards,
        &C::BattleLostAdsTokensLimit, &C::BattleLostAdsTokenCooldown, &C::BattleLostAdsRefreshCooldown);
    // Ties the list to the table: a row added without a getter here makes the two numbers differ,
    // so a new constant cannot go unread.
    EXPECT_EQ(count, constants.Data().size());

    // Each fast raid up to the resource's limit needs a price of its own, so there must be at
    // least as many prices as the limit.
    EXPECT_GE(std::ssize(constants.FastRaidPrices()), constants.ResourceMaxLimits().at(ResourceType::FastRaid));
    EXPECT_EQ(constants.MainButtonsExtraUnlocks().size(), EnumValues<app::MainExtraButtonType>().size());
}

TEST_F(TablesTest, AValidatorReportsAllItsFindingsAtOnce) {
    tests::UseLevelTables("v | 1 | 1");
    // This row passes: its last cell, the unlock, is empty, and it has five weights.
    auto buffs = tests::MakeTable<meta::RuneStoneBuffsConfig>("1 | Speed | All | v | 1,1,1,1,1 | #a |");
    meta::RuneStoneBuffsConfigValidator validator(buffs);
    validator.Validate();

    // Both rows now have an unlock, so none is left empty, and they carry four weights and one
    // instead of five. The same validator is used again and must see the new rows.
    tests::FillTable(buffs, R"(3 | Speed | All | v | 1,1,1,1 | #a | MinBattleLevel:1
                               7 | Speed | All | v | 1       | #a | MinBattleLevel:1)");
    EXPECT_FAILS_WITH(validator.Validate(), "Setup validation failed (see message above)");
    // Both findings are in one log entry, and the second gathers the ids of all faulty rows, so
    // they can be corrected in one go.
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ElementsAre("[GD] RuneStoneBuffsConfigValidator failed:\n"
                            "At least one 'Unlock' field of RuneStone buffs must be empty\n"
                            "'FormWeights' count is not equal to 5 for RuneStone buffs with ids: 3, 7\n"));
}

TEST_F(TablesTest, ColumnsCanBeReadByTheirHeaders) {
    // The last row has no second cell, so it adds nothing to "b". Columns can thus differ in
    // length, and an index in one need not match the same row in another.
    const auto columns = TsvHelper::ParseTsvWithHeaders("a\tb\r\n1\t2\r\n3");
    EXPECT_THAT(columns.at("a"), ElementsAre("1", "3"));
    EXPECT_THAT(columns.at("b"), ElementsAre("2"));
    // A row may be shorter than the header but not longer, as the extra cell would belong to no
    // column.
    EXPECT_FAILS_WITH(TsvHelper::ParseTsvWithHeaders("a\n1\t2"), "more cells than the header");
}

} // namespace
} // namespace data
