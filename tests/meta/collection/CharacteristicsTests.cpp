/*
 * Checks the numbers shown for units and buildings against small tables that the tests write
 * themselves. The fixture builds the service under test by hand, with its own calculator and
 * building table, and the battle tables are filled through Fill. Rows refer to one another by
 * name, from turret to ability and on to effects, statuses and zones, and the first two tests
 * follow that chain. The tables have to be filled before the service is asked, so each expected
 * number can be worked out from the rows above it.
 */
#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "support/AbilityRow.h"
#include "support/BattleTest.h"

namespace tests {
namespace {

using namespace meta;

class CharacteristicsTest : public BattleTest {
protected:
    // The row "value" holds 2 at level 1 and 7 at level 3, with nothing for level 2. The building
    // test relies on that gap.
    CharacteristicsTest() { UseLevelTables("n1 | 1 | 1\nn4 | 1 | 4\nn10 | 1 | 10\nn100 | 1 | 100\nvalue | 1,3 | 2,7"); }

    BuildingsConfig Buildings;
    CharacteristicCalculator Calculator{Get<battle::IStatsFactory>(), Get<battle::ZonesConfig>()};
    // Members are initialised in the order they are declared, so Calculator and Buildings must
    // stay above the service that is built from them.
    CharacteristicsService Service{Get<battle::IStatsFactory>(), Get<battle::AbilityEffectsExtractor>(), Calculator,
                                   Buildings, Get<battle::IStaticDataService>()};
};

TEST_F(CharacteristicsTest, DamageAddsUpEverythingShownThatAnAttackSetsOff) {
    // "chain" and "secret" both cast another ability. They differ in their target: "ten" is marked
    // as shown on the card and "hidden" is not.
    Fill<battle::EffectsConfig>(R"(
        hit1   | Damage      | Fire | n1   |        | | | |
        hit10  | Damage      | Fire | n10  |        | | | |
        hit100 | Damage      | Fire | n100 |        | | | |
        chain  | CastAbility |      |      | ten    | | | |
        secret | CastAbility |      |      | hidden | | | |
        zones  | Zone        |      |      | 1,2    | | | |)");
    Fill<data::CommonConstantsConfig>(R"(
        rarity_scales_units          | Attack:n1,AttackSpeed:n1
        rarity_scales_skills_effects | Damage:n1)");
    Fill<battle::StatusesConfig>("poison | Poison | n1 | n1 | ten | n1 | |");
    Fill<battle::ZonesConfig>(R"(
        1 | hundred | 0 | | | | EnemyMelee | 1 | 0 | 0 | 0 | 0 | View |
        2 | ten     | 0 | | | | EnemyMelee | 1 | 0 | 0 | 0 | 0 | View |)");
    Fill<battle::AbilitiesConfig>(AbilityRow{.Id = "attack",
                                             .IsShownOnCard = true,
                                             .Effects = "hit1,chain,secret,zones",
                                             .Statuses = "poison",
                                             .Cooldown = "n4"}
                                      .Text() +
                                  AbilityRow{.Id = "ten", .IsShownOnCard = true, .Effects = "hit10"}.Text() +
                                  AbilityRow{.Id = "hundred", .IsShownOnCard = true, .Effects = "hit100"}.Text() +
                                  AbilityRow{.Id = "hidden", .Effects = "hit100"}.Text());
    Fill<battle::TurretsConfig>("1 | Gun | Gun | Gun | 1 | Gun | n1 | attack | 1");

    const auto lines = Service.GetCharacteristics(UnitType::Turret, 1, 1, UnitRarity::Common);

    ASSERT_EQ(lines.size(), 2u);
    // hit1 gives 1, zone 1 casts "hundred" for 100, and "ten" counts twice for 20, which makes
    // 121. Counting "hidden" as well would add another 100 and give 221.
    EXPECT_EQ(lines[0].MainValue, 1 + 10 + 100 + 10);
    // The cooldown of 4 leads to 2.5 attacks. Rounding a half to the even neighbour gives 2, where
    // rounding halves up would give 3.
    EXPECT_EQ(lines[1].MainValue, 2) << "2.5 attacks round to the even number";
}

// A unit's window reads its abilities by the names in the tables; a name that leads nowhere says who gave it.
TEST_F(CharacteristicsTest, ANameThatLeadsNowhereIsToldByTheRowThatGaveIt) {
    Fill<battle::EffectsConfig>("hit | Damage | Fire | n1 | | | | |");
    Fill<battle::StatusesConfig>("poison | Poison | n1 | n1 | tick | n1 | |");
    Fill<battle::AbilitiesConfig>(AbilityRow{.Id = "attack", .Effects = "hit"}.Text() +
                                  AbilityRow{.Id = "typo", .Effects = "hit,hitt"}.Text() +
                                  AbilityRow{.Id = "venom", .Statuses = "poison"}.Text() +
                                  AbilityRow{.Id = "sting", .Statuses = "posion"}.Text());
    // Each finding names the row that holds the broken name, not the unit that led there. For
    // "venom" the ability finds its status, so the status "poison" is blamed for the missing
    // "tick". For "typo" just "hitt" is listed, since "hit" exists.
    const struct {
        std::string_view Attack;
        std::string_view Finding;
    } cases[] = {
        {"atack", "Has in Turrets config, but missed in Abilities config: turret Id: 1, Attack: atack"},
        {"typo", "Has in Abilities config, but missed in Effects config: ability Id: typo, EffectsNames: hitt"},
        {"sting", "Has in Abilities config, but missed in Statuses config: ability Id: sting, StatusesNames: posion"},
        {"venom", "Has in Statuses config, but missed in Abilities config: status Id: poison, StringValueData: tick"},
    };
    for (const auto& [attack, finding] : cases) {
        // Turret 1 is written anew for each case, so that its attack is the name under test.
        Fill<battle::TurretsConfig>(fmt::format("1 | Gun | Gun | Gun | 1 | Gun | n1 | {0} | 1", attack));
        EXPECT_FAILS_WITH(Service.GetDamageTypesOfUnitAbilities(UnitType::Turret, 1), finding);
    }
}

TEST_F(CharacteristicsTest, ABuildingShowsItsValueOnlyAtTheLevelsOfItsTable) {
    UseRealTexts();
    FillTable(Buildings, R"(
        GoldMine | a | b | c | d | 1 | Gold:n1 | n1 | {"Characteristic":"value"}
        Forge    | a | b | c | d | 1 | Gold:n1 | n1 | {"Characteristic":"value"})");

    // The mine shows what it yields over a whole claim interval, so the table's 2 is multiplied by
    // the interval in minutes. The forge shows its table value as it is.
    const float minutes = Get<battle::IStaticDataService>().GoldMinerPreset().ClaimInterval / 60;
    EXPECT_FLOAT_EQ(Service.GetCharacteristics(BuildingType::GoldMine, 1).at(0).MainValue, 2 * minutes);
    EXPECT_EQ(Service.GetCharacteristics(BuildingType::GoldMine, 2).at(0).MainValue, 0);
    EXPECT_EQ(Service.GetCharacteristics(BuildingType::Forge, 3).at(0).MainValue, 7);
    // The town hall has no row in this table, and the answer is an empty list, not an error.
    EXPECT_TRUE(Service.GetCharacteristics(BuildingType::TownHall, 1).empty());
}

} // namespace
} // namespace tests
