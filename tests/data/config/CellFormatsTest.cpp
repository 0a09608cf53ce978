/*
 * Pins down how the text of one table cell becomes a value, from plain numbers up to dates,
 * rewards and prices. Each test feeds a parser a list of cells through Check, which compares the
 * printed value or looks for a part of the error. The formats differ in how they treat blanks,
 * extra parts and trailing separators, so a rule seen in one must not be assumed for another.
 * Parsers that need more than the cell, or whose result does not print as wanted, are wrapped in a
 * lambda.
 */
#include "battle/effects/EffectTypes.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "data/config/ConfigRow.h"
#include "data/prices/PriceData.h"
#include "data/resources/ResourceData.h"
#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

namespace data {
namespace {

using P = ParseUtils;

/// A cell and how its value prints, or "!" and a part of the error's message.
struct Case {
    std::string Cell;
    std::string Expected;
};

class CellFormatsTest : public tests::EngineTest {
protected:
    template <class Parser>
    static void Check(const Parser& parse, const std::vector<Case>& cases) {
        // The result's type chooses how it is printed: by fmt where it can, else as JSON. The
        // decltype does not run the parser, so a cell is parsed once, and the JSON test relies on
        // that when it expects one error for each broken cell.
        for (const Case& test : cases) {
            // The quotes make empty and blank cells visible in a failure's trace.
            SCOPED_TRACE("'" + test.Cell + "'");
            // A leading "!" is taken off and the rest is sought in the message, so no expected
            // value may itself begin with "!".
            if (test.Expected.starts_with('!'))
                EXPECT_FAILS_WITH(parse(test.Cell), test.Expected.substr(1));
            else if constexpr (fmt::is_formattable<decltype(parse(test.Cell))>::value)
                EXPECT_EQ(fmt::format("{0}", parse(test.Cell)), test.Expected);
            else
                EXPECT_EQ(ToJsonText(parse(test.Cell)), test.Expected);
        }
    }
};

TEST_F(CellFormatsTest, NumbersAndFlags) {
    // Blank cells read as 0 and spaces are dropped even between digits, so "1 000" is 1000. The
    // largest int is 2147483647, so one more is refused, while the smallest still fits. The error
    // quotes the cell as it was written, with its space.
    Check(P::StringToInt, {{"", "0"},
                           {"  ", "0"},
                           {" 42 ", "42"},
                           {"1 000", "1000"},
                           {"+7", "7"},
                           {"-2147483648", "-2147483648"},
                           {"2147483648", "!to int"},
                           {"4 .0", "!Can't convert string '4 .0' to int"}});
    // The decimal separator is a point. A comma is an error and not a separator of thousands, and
    // so is a number too large for a float.
    Check(P::StringToFloat, {{"", "0"},
                             {"0.25", "0.25"},
                             {"-1e-2", "-0.01"},
                             {"1e99", "!to float"},
                             {"0,25", "!Can't convert string '0,25' to float"}});
    // The words may have spaces around them and any case, but the digits must stand alone: " TRUE
    // " passes and " 1" does not.
    Check(P::StringToBool, {{"1", "true"},
                            {" TRUE ", "true"},
                            {"", "false"},
                            {"0", "false"},
                            {"False", "false"},
                            {" 1", "!to bool"},
                            {"yes", "!to bool"}});
    // The minutes are a whole number: 2 gives 120 seconds, and 1.5 is refused rather than rounded.
    Check([](auto cell) { return P::StringToMinutes(cell).TotalSeconds(); }, {{"2", "120"}, {"1.5", "!to int"}});
    // Case does not matter, but spaces do, and an enum's number is not accepted in place of its
    // name.
    Check(ParseEnum<ResourceType>, {{"gEM", "Gem"},
                                    {"1", "!value: '1'"},
                                    {" Gem", "!value: ' Gem'"},
                                    {"Gems", "!Enum 'ResourceType' doesn't have a case for value: 'Gems'"}});
}

TEST_F(CellFormatsTest, ListsAndDictionaries) {
    // A gap between separators reads as 0, so "1,,2," has four entries and an empty cell gives a
    // list of one 0, not an empty list.
    Check([](auto cell) { return P::StringToIntArray(cell); },
          {{"", "[0]"}, {"\"3, 5\"", "[3,5]"}, {"1,,2,", "[1,0,2,0]"}, {"1:2", "!to int"}});
    Check(P::StringToFloatArray, {{"1, .5", "[1.0,0.5]"}});
    // The limit of 2 stops the splitting, so whatever follows the first colon stays whole: "a:b:c"
    // becomes "a" and "b:c".
    Check([](auto cell) { return P::StringToStringArray(cell, ':', 2); },
          {{"a:b:c", R"(["a","b:c"])"}, {"a", R"(["a"])"}, {":", R"(["",""])"}});
    // A third part is ignored, so "2:7:9" maps 2 to 7, but a key without a value is an error.
    Check(P::StringToIntIntDictionary, {{"5:1, 2:7:9", R"({"5":1,"2":7})"}, {"5", "!needs 2 parts"}});
    // Here the value keeps its own colons and may be empty. A repeated key is an error, and so is
    // an empty cell, which the lists above accept.
    Check([](auto cell) { return P::StringToDictionary(cell, ParseEnum<ResourceType>, P::StringToString); },
          {{"Gem:a:b,gold:", R"({"Gem":"a:b","Gold":""})"}, {"Gold:1,Gold:5", "!same key"}, {"", "!needs 2 parts"}});
}

TEST_F(CellFormatsTest, Records) {
    // An empty cell is the zero vector and a third number is ignored, but a single number is
    // refused.
    Check(P::StringToVector2, {{"", "[0.0,0.0]"}, {"\"1, 2.5, 9\"", "[1.0,2.5]"}, {"1", "!needs 2 numbers"}});
    // Fractions are cut off and a channel keeps its low 8 bits: 128.9 becomes 128, or 80 in hex,
    // and 256 becomes 00. The fifth number is ignored.
    Check([](auto cell) { return P::ParseColor(cell).ToHex(true); },
          {{"255, 128.9, 256, 128, 7", "FF800080"}, {"1,2,3", "!needs 4 numbers"}});
    Check(
        [](auto cell) {
            std::string text;
            // The modifiers are written out in the order of the cell, which also shows that the
            // empty entry between two commas is skipped and not read as a zero.
            for (const battle::VulnerabilityModifier& modifier : P::StringToEffectGroupData(cell))
                text += fmt::format("{0}={1};", modifier.Group, modifier.Value);
            return text;
        },
        {{"", ""},
         {"Fire:0.5,,Ice:-0.2", "Fire=0.5;Ice=-0.2;"},
         {"Fire", "!needs 2 parts"},
         {"All:1", "!Can't use 'Unknown' or 'All' group in vulnerability modifier"}});
    Check(
        [](auto cell) {
            const battle::EnemySpawnPositionData place = P::StringToEnemySpawnPosition(cell);
            // The width and the offset are optional, and printing them as JSON shows a missing one
            // as null, so it cannot be confused with 0.
            return fmt::format("{0} {1} {2}", place.SpawnType, ToJsonText(place.SpawnWidth),
                               ToJsonText(place.OffsetWidth));
        },
        {{"Middle", "Middle null null"},
         {"Random:3", "Random 3.0 null"},
         {"Random:3:1", "Random 3.0 1.0"},
         {"", "!Enum"}});
}

TEST_F(CellFormatsTest, DatesAndSchedules) {
    // Text that is no date gives the fallback passed as the second argument, here the default
    // date, and no error. Slashed dates put the month first, so 13/1/2024 falls back. A time with
    // an offset is turned into UTC: 18:00 at +02:00 is 16:00.
    Check([](auto cell) { return P::ParseDateTime(cell, {}).ToIso(); },
          {{"2024-05-01", "2024-05-01T00:00:00Z"},
           {"2024-05-01 18:00:07", "2024-05-01T18:00:07Z"},
           {"5/1/2024 8:30", "2024-05-01T08:30:00Z"},
           {"2024-05-01T18:00:00+02:00", "2024-05-01T16:00:00Z"},
           {"", "0001-01-01T00:00:00"},
           {"13/1/2024", "0001-01-01T00:00:00"},
           {"soon", "0001-01-01T00:00:00"}});
    Check(
        [](auto cell) {
            // The next occurrence depends on the clock of the test, which the expected values
            // place on 4 January 2027, before 12:30. The short forms are sensitive to case, so
            // "D7" gives no schedule.
            const std::optional<CronSchedule> schedule = P::ParseCrontab(cell);
            return schedule ? schedule->GetNextOccurrence(Time::UtcNow()).value().ToIso() : "none";
        },
        {{"d1", "2027-01-05T00:00:00Z"},
         {"d7", "2027-01-11T00:00:00Z"},
         {"m1", "2027-02-01T00:00:00Z"},
         {"30 12 * * *", "2027-01-04T12:30:00Z"},
         {"D7", "none"},
         {"", "none"}});
}

TEST_F(CellFormatsTest, JsonNeverThrowsAndReportsOnlyWhatIsBroken) {
    Check(P::ParseJson<std::vector<int>>, {{"[1, 2]", "[1,2]"}, {"", "null"}, {"null", "null"}});
    // Has to come before the broken cells: it shows that an empty cell and a literal null are
    // accepted without a word in the log.
    EXPECT_TRUE(Logs.Entries().empty());
    Check(P::ParseJson<std::vector<int>>, {{"[1, \"x\"]", "null"}, {"[1", "null"}});
    // One error for each broken cell, in order. The first names the index of the bad element, 1
    // for the second one.
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr("The text cannot be read: 1: expected a whole number"),
                                       ::testing::HasSubstr("The text cannot be read: line 1 is not valid JSON")));
    // The two errors were expected, so they are taken out of the log.
    Logs.Clear();

    EXPECT_EQ(JsonUtils::ToJson("a\"b", "c\\\n"), R"({"a\"b":"c\\\n"})");
}

TEST_F(CellFormatsTest, Rewards) {
    // A trailing comma is ignored, names may be in any case, and an empty quantity counts as 0. A
    // rune stone needs the list of numbers after its rarity, so the entry that stops at "Rare" is
    // refused. Turret is a known name, but the factory makes no reward of it, hence its own
    // message.
    Check([](auto cell) { return RewardUtils::ToString(RewardFactory::CreateRewardList(cell)); },
          {{"Resource:100:Gold, champion:5:12,", "Resource x100, subType: Gold, Champion x5, champId: 12"},
           {"Resource::Gold", "Resource x0, subType: Gold"},
           {"BattleSkill:1:2", "BattleSkill x1, battle_skill: 2"},
           {"Custom:7:NoAds", "Custom x7, subType: NoAds"},
           {"RandomChampion:10:InCollection", "RandomChampion x10, paramType: InCollection"},
           {"RandomBattleSkill:1:InCollection", "RandomBattleSkill x1, paramType: InCollection"},
           {"RuneStone:1:3:Rare:5|9", "RuneStone x1, subType: 3, Rare|5,9"},
           {"RandomRuneStone:2:Epic", "RandomRuneStone x2, subType: Epic"},
           {"Resource:100", "!needs 3 parts"},
           {"RuneStone:1:3:Rare", "!needs 3 parts"},
           {"Turret:1:1", "!Unprocessed reward type Turret"}});
}

TEST_F(CellFormatsTest, PricesAndCosts) {
    // A resource's name may stand in for the long form, so "gold:250" equals
    // "Reward:Resource:250:Gold". "Gem" is recognised as a resource and lacks its amount, while
    // "Cheap" is neither a resource nor a price type. What follows "Free" is ignored.
    Check([](auto cell) { return PriceFactory::Parse(cell).ToString(); },
          {{"gold:250", "Reward, Resource x250, subType: Gold"},
           {"Reward:Resource:250:Gold", "Reward, Resource x250, subType: Gold"},
           {"Real:5", "Real, 5$"},
           {"Free:anything", "Free"},
           {"Ads", "Ads"},
           {"Gem", "!needs 2 parts"},
           {"Cheap", "!Enum 'PriceType'"}});
    // A trailing separator leaves an empty price, which is an error here, unlike the trailing
    // comma in a list of rewards.
    Check([](auto cell) { return PriceFactory::ParseList(cell, '|').size(); },
          {{"Gem:10|Ads", "2"}, {"Ads|", "!Enum"}});

    // The amounts below are names of level tables, so the table must be in place before a cell is
    // parsed. It gives 10 at level 1 and 20 at level 2.
    tests::UseLevelTables("cost | 1,2 | 10,20");
    Check([](auto cell) { return ResourceFactory::CreateResourceList(cell).back().Amount.GetByLevel(2); },
          {{"Gold:cost, Scroll:cost", "20"}, {"Gold:cost,", "!needs 2 parts"}, {"Gold:price", "!'price'"}});
}

} // namespace
} // namespace data
