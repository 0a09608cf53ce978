/*
 * Tests how battle tables are parsed and cross-checked. Small tables are built from text, and the
 * tests read back typed rows, defaults for empty cells, and failures for cells that cannot be
 * accepted. The validator tests then combine tables with deliberate dead ends and compare the
 * complete error log, so wording and order matter. The last test loads the shipped tables and
 * expects no errors.
 */
#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/stats/ScaleParseUtils.h"
#include "battle/frame/stats/Stats.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/BattleConfigValidators.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/cards/BattleCardData.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/config/ConfigsLoader.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "support/AbilityRow.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

namespace tests {
namespace {

using namespace battle;
using testing::ElementsAre;

class BattleTablesTest : public EngineTest {
protected:
    // Cells elsewhere refer to these two by name: n1 is always 1 here, and growing is 10 at level
    // 1 and 30 at level 2.
    BattleTablesTest() { UseLevelTables("n1 | 1 | 1 \n growing | 1,2 | 10,30"); }

    static std::string Monster(int id, std::string_view attacks, std::string_view reviveCooldown = "2") {
        // The attacks argument fills two columns, attack and passive attack, so callers bring the
        // separator between them: "test |" means an attack and no passive one. The trailing
        // newline lets rows be joined with a plus.
        return fmt::format("{} | Imp | Imp | Imp | ranged | Boss | growing | {} | n1 | n1 | Middle:4:1 | 0 | 2 | {} | "
                           "0.5 | 3 | | Freeze,Typo | Fire:1.5,Ice:0 | 0\n",
                           id, attacks, reviveCooldown);
    }
};

TEST_F(BattleTablesTest, ScaleCellsHoldANumberAndItsStats) {
    // Outer quotes and the spaces around separators are dropped. ShockwaveScale parses to the same
    // stat as ArmamentScale.
    const auto value = ScaleParseUtils::ParseStatScaleValue("\"1.5 : AttackDamageScale , ShockwaveScale\"");
    EXPECT_EQ(value.GetValue(), 1.5f);
    EXPECT_THAT(value.Stats, ElementsAre(Stats::AttackDamageScale, Stats::ArmamentScale));
    EXPECT_TRUE(ScaleParseUtils::ParseStatScaleValue("7").Stats.empty());
    // An empty name, left by a bare colon or a trailing comma, is looked up like any other and
    // fails just as the unknown Luck does.
    for (const char* cell : {"5:", "1:Speed,", "1:Luck"})
        EXPECT_FAILS_WITH(ScaleParseUtils::ParseStatScaleValue(cell), "Enum 'Stats' doesn't have a case");
}

TEST_F(BattleTablesTest, AbilityRows) {
    const auto abilities = MakeTable<AbilitiesConfig>(
        AbilityRow{.Armament = "Typo", .Effects = "", .HitArea = R"({"Radius":"2:ZoneRadiusScale"})"}.Text());
    // The row is a reference into the table, which is why the table is kept in a local variable.
    const AbilityData& row = abilities["test"];
    // An unknown armament is tolerated and becomes Unknown, whereas the empty layers and the
    // missing radius below make the whole table fail.
    EXPECT_EQ(row.Common.ArmamentType, ArmamentType::Unknown);
    EXPECT_TRUE(row.EffectsNames.empty());
    EXPECT_FALSE(row.Common.CritSetup);
    EXPECT_EQ(row.Common.HitAreaSetup->Radius.GetValue(), 2);
    // The hit area cell gives no start scale, so this is the default.
    EXPECT_EQ(row.Common.HitAreaSetup->VfxStartScale, 1);

    EXPECT_FAILS_WITH(MakeTable<AbilitiesConfig>(AbilityRow{.Layers = ""}.Text()), "CollisionLayer");
    EXPECT_FAILS_WITH(MakeTable<AbilitiesConfig>(AbilityRow{.HitArea = "{}"}.Text()), "Radius");
}

TEST_F(BattleTablesTest, EffectsAndStatusesResolveAtALevel) {
    const auto effects = MakeTable<EffectsConfig>(
        R"(call | Summon | Fire,Typo | growing | | | | {"SummonAmount":"3","SummonType":"allyknight"} | {"TurretId":2})");
    // Level 2 picks 30 from growing.
    const EffectSetup effect = effects["call"].SetupData.ToSetup(2);
    // Unknown effect groups stay in the list as Unknown, so the list keeps the length of the cell.
    EXPECT_THAT(effect.EffectGroups, ElementsAre(EffectGroup::Fire, EffectGroup::Unknown));
    EXPECT_EQ(effect.ValueData->GetValue(), 30);
    EXPECT_FALSE(effect.EffectFx);
    EXPECT_EQ(effect.SummonSetup->SummonAmount->GetValue(), 3);
    // Enum names inside the cell match regardless of case.
    EXPECT_EQ(effect.SummonSetup->SummonType, SummonUnitType::AllyKnight);
    // The turret cell has an id but no position; that too reads as Unknown and does not fail.
    EXPECT_EQ(effect.TurretSetup->Position, TurretSpawnPosition::Unknown);

    const auto statuses = MakeTable<StatusesConfig>("burn | Poison | | growing | tick | n1 | 255,0,0,128 |");
    const StatusSetup status = statuses["burn"].SetupData.ToSetup(1);
    // An empty duration cell means that there is none, which differs from a duration of zero.
    EXPECT_FALSE(status.Duration);
    EXPECT_EQ(status.Value.GetValue(), 10);
    EXPECT_EQ(status.Period->GetValue(), 1);
    EXPECT_EQ(status.Color, Color::FromBytes(255, 0, 0, 128));
    // The type of a status is strict, unlike the effect groups above: a misspelt one is rejected.
    EXPECT_FAILS_WITH(MakeTable<StatusesConfig>("burn | Typo | | n1 | | | |"), "StatusTypeId");
}

TEST_F(BattleTablesTest, LevelRows) {
    const auto level = [](std::string_view waves, std::string_view secondStar, std::string_view healthScale) {
        // The lambda returns the row by value, so it outlives the temporary table it is taken
        // from.
        return MakeTable<LevelsConfig>(fmt::format(
            "7 | 10 | {} | 1,1,2 | Resource:1:Gold | {} | Resource:1:Gold | {} |", waves, secondStar, healthScale))[7];
    };
    // Waves are counted with repeats: 3,3,5 makes three.
    EXPECT_EQ(level("3,3,5", "Resource:1:Gold", "").WavesCount(), 3);
    // An empty health scale means 1, but a written 0 is kept as 0.
    EXPECT_EQ(level("3,3,5", "Resource:1:Gold", "").HealthScale, 1);
    EXPECT_EQ(level("3,3,5", "Resource:1:Gold", "0").HealthScale, 0);
    // The row lists three monster levels, 1,1,2, so two waves cannot be paired with them.
    EXPECT_FAILS_WITH(level("3,3", "Resource:1:Gold", ""), "Level '7' - WavePatternIds is not match MonsterLevels");
    EXPECT_FAILS_WITH(level("3,3,5", "", ""), "Level '7' - StarRewards is empty");
}

TEST_F(BattleTablesTest, MonsterRows) {
    const MonsterData imp = MakeTable<MonstersConfig>(Monster(1, "test |"))[1];
    // The cell says "ranged" in lower case and still matches.
    EXPECT_EQ(imp.Range, RangeType::Ranged);
    EXPECT_EQ(imp.SpawnPositionData.SpawnWidth, 4);
    EXPECT_TRUE(imp.EffectTypeResistances.empty());
    // Typo is kept as Unknown in the list of resistances.
    EXPECT_THAT(imp.StatusTypeResistances, ElementsAre(StatusTypeId::Freeze, StatusTypeId::Unknown));
    EXPECT_EQ(imp.VulnerabilityModifiers.size(), 2u);
    // The revive cooldown must be a whole number, so 1.5 is refused and the message quotes it.
    EXPECT_FAILS_WITH(MakeTable<MonstersConfig>(Monster(1, "test |", "1.5")), "1.5");
}

TEST_F(BattleTablesTest, ValidatorsListTheNamesThatLeadNowhere) {
    // Names are compared with case, so of these two effects "spread" is found and "Spread" is
    // reported.
    auto abilities = MakeTable<AbilitiesConfig>(AbilityRow{.Effects = "spread,Spread", .Statuses = "burn"}.Text());
    // The zone effect names two zones, 3 and 7. Zone 3 exists, which leaves 7 as the finding.
    auto effects = MakeTable<EffectsConfig>("spread | Zone | | | 3,7 | | | |");
    auto statuses = MakeTable<StatusesConfig>("");
    auto zones = MakeTable<ZonesConfig>("3 | test,sting | 0 | spit | | | Ally | 1 | | | | | Spores |");
    // Monster 1 has no attack, which is a finding with an empty name; its empty passive attack is
    // not. Monster 2 fails on both, and monster 3 is correct.
    auto monsters = MakeTable<MonstersConfig>(Monster(1, "|") + Monster(2, "bite | howl") + Monster(3, "test |"));

    // Each validator writes its findings as one error message and then throws. The messages are
    // compared in the order of these calls, so moving a call means moving its text.
    EXPECT_FAILS_WITH(MonsterAbilitiesConfigValidator(monsters, abilities).Validate(), "Setup validation failed");
    EXPECT_FAILS_WITH(AbilitiesConfigValidator(abilities, effects, statuses).Validate(), "Setup validation failed");
    EXPECT_FAILS_WITH(ZonesConfigValidator(zones, abilities, effects).Validate(), "Setup validation failed");
    EXPECT_THAT(
        Logs.Messages(LogLevel::Error),
        ElementsAre(
            "[GD] MonsterAbilitiesConfigValidator failed:\n"
            "'(monster id, attack)' from Monsters config that not found in Abilities config: 2\n"
            "montserId: 1, abilityName: \n - montserId: 2, abilityName: bite\n"
            "'(id, passive_attack)' from Monsters config that not found in Abilities config: 1\n"
            "montserId: 2, abilityName: howl\n",
            "[GD] AbilitiesConfigValidator failed:\n"
            "Has in Abilities config, but missed in Effects config: 1\n - ability Id: test, EffectsNames: Spread\n"
            "Has in Abilities config, but missed in Statuses config: 1\n"
            " - ability Id: test, StatusesNames: burn\n",
            "[GD] ZonesConfigValidator failed:\n"
            "Has in Effects config, but missed in Zones config: 1\n - effect Id: spread, StringValue: 7\n"
            "Has in Zones config, but missed in Abilities config: 1\n - zone Id: 3, Abilities: sting\n"
            "Has in Zones config, but missed in Abilities config: 1\n - zone Id: 3, PassiveAbilities: spit\n"));
}

// Each row of these tables names something of another: a finding names both tables, the row, the column and the value.
TEST_F(BattleTablesTest, ValidatorsNameTheRowAndColumnOfEveryUnitCardAndEffectThatLeadsNowhere) {
    // curse, bite and grudge carry death effects. curse and grudge target Self and so mark the
    // monster, while bite marks what it hits. lunge needs a producer target, which matters when a
    // death effect casts it.
    auto abilities = MakeTable<AbilitiesConfig>(
        AbilityRow{}.Text() + AbilityRow{.Id = "curse", .Targets = "Self", .Effects = "gasp"}.Text() +
        AbilityRow{.Id = "bite", .Targets = "AbilityProducerTarget", .Effects = "gasp"}.Text() +
        AbilityRow{.Id = "lunge", .Targets = "AbilityProducerTarget"}.Text() +
        AbilityRow{.Id = "grudge", .Targets = "Self", .Effects = "spite"}.Text());
    // The misspelt "tset" is the turret's finding. In the skill below, test exists and mteor does
    // not, so one list can hold both good and bad names.
    auto turrets = MakeTable<TurretsConfig>("1 | Coil | Coil | Coil | 1 | Coil | n1 | tset | 3");
    auto skills = MakeTable<BattleSkillsConfig>("1 | A | Meteor | Meteor | test,mteor | n1 | Common | 2 | 2 | Damage");
    auto champions = MakeTable<meta::ChampionsConfig>(
        R"(1 | Wren | Wren | Wren | Wren | n1 | 1 | test | Common | {"StatType":"ChampionStats"})");
    // The attack exists; the ability cast on spawn, rise, does not.
    auto allies = MakeTable<AlliesConfig>("1 | Squire | Squire | n1 | test | rise | n1 | 0.6 | 6 | 1");
    // The trailing comma after test leads to no finding for an empty name.
    auto traps = MakeTable<TrapsConfig>("1 | Catapult | Catapult | n1 | 2 | Catapult | test, | n1");
    // Ice has no abilities and is not reported; Fire points to the missing flame.
    auto combinations = MakeTable<CombinationsConfig>("Fire | flame \n Ice |");
    // Card 101 names a buff that does not exist. Card 102 names champion 2, who does not exist,
    // and its empty ability cell is accepted. Card 900 casts test, which exists, and heal, which
    // does not; its CastleHeal is not looked up as a champion.
    auto cards = MakeTable<BattleCardsConfig>("101 | ChampionBuff | 1 | damage | 3 | 0 | 0 \n"
                                              "102 | ChampionBuff | 2 | | 1 | 0 | 0 \n"
                                              "900 | AbilityCast | CastleHeal | test,heal | 1 | 0 | 0");
    // The status below names an ability and this buff names an effect, so they are looked up in
    // different tables.
    auto buffs = MakeTable<BuffsConfig>("power | ExtraEffect | 1 | bolt | 0");
    auto statuses = MakeTable<StatusesConfig>("venom | Poison | | n1 | tick | n1 | 0,0,0,0 |");
    // The effect type decides which table is searched. A summon also depends on its SummonType: id
    // 4 as Enemy is missing from Monsters, while id 1 as AllyKnight is found in Allies. gasp and
    // spite name abilities that exist, so their findings come from the monsters that use them.
    auto effects = MakeTable<EffectsConfig>(R"(
        cast | CastAbility | | | tset | | | |
        trap | Trap | | | 9 | | | {"SummonType":"CatapultTrap"} |
        tower | Turret | | | | | | | {"TurretId":5}
        gloops | Summon | | | | | | {"SummonId":4,"SummonType":"Enemy"} |
        squires | Summon | | | | | | {"SummonId":1,"SummonType":"AllyKnight"} |
        gasp | DeathAbility | | | test | | | |
        spite | DeathAbility | | | lunge | | | |)");
    auto monsters =
        MakeTable<MonstersConfig>(Monster(1, "test |") + Monster(2, "bite | curse") + Monster(3, "test | grudge"));
    // Monster 1 exists and 4 does not. Level 1 below asks for waves 1 and 3, of which 3 is
    // missing.
    auto waves = MakeTable<WavePatternsConfig>("1 | 1,4");
    // The last part of a champion or skill reward is the id: Champion:5:1 finds champion 1,
    // Champion:5:2 does not find 2, and BattleSkill:1:3 does not find skill 3.
    auto levels = MakeTable<LevelsConfig>(
        "1 | 2 | 1,3 | 1,1 | Champion:5:1,Champion:5:2 | BattleSkill:1:3 | Resource:1:Gold | 1 | Meadow");
    // Negative entries in the card list stand for champions: -1 is champion 1 and -2 is a missing
    // one. Of the positive entries, card 101 exists and 103 does not. Battle level 2 is missing as
    // well.
    auto tests = MakeTable<TestLevelsConfig>("1 | 2 | {} | -1,-2,101,103");

    EXPECT_FAILS_WITH(UnitAbilitiesConfigValidator(abilities, turrets, skills, champions, allies, traps, combinations,
                                                   cards, buffs, statuses, effects)
                          .Validate(),
                      "Setup validation failed");
    EXPECT_FAILS_WITH(EffectNamesConfigValidator(effects, abilities, traps, turrets, monsters, allies).Validate(),
                      "Setup validation failed");
    EXPECT_FAILS_WITH(WavesConfigValidator(waves, monsters, levels, champions, skills, tests, cards).Validate(),
                      "Setup validation failed");
    // Findings are grouped by the pair of tables they connect, and each group starts with its
    // count. A change to wording or group order in a validator has to be repeated here.
    EXPECT_THAT(
        Logs.Messages(LogLevel::Error),
        ElementsAre(
            "[GD] UnitAbilitiesConfigValidator failed:\n"
            "Has in Turrets config, but missed in Abilities config: 1\n - turret Id: 1, Attack: tset\n"
            "Has in BattleSkills config, but missed in Abilities config: 1\n"
            " - battle skill Id: 1, AbilityIds: mteor\n"
            "Has in Allies config, but missed in Abilities config: 1\n - ally Id: 1, AbilityOnSpawn: rise\n"
            "Has in Combinations config, but missed in Abilities config: 1\n"
            " - combination Id: Fire, AbilityIds: flame\n"
            "Has in Statuses config, but missed in Abilities config: 1\n"
            " - status Id: venom, StringValueData: tick\n"
            "Has in Buffs config, but missed in Effects config: 1\n - buff Id: power, StringValue: bolt\n"
            "Has in BattleCards config, but missed in Abilities config: 1\n"
            " - card Id: 900, AbilityIds: heal\n"
            "Has in BattleCards config, but missed in Buffs config: 1\n - card Id: 101, AbilityIds: damage\n"
            "Has in BattleCards config, but missed in Champions config: 1\n - card Id: 102, StringValue: 2\n",
            "[GD] EffectNamesConfigValidator failed:\n"
            "Has in Effects config, but missed in Abilities config: 1\n - effect Id: cast, StringValue: tset\n"
            "Has in Effects config, but missed in Traps config: 1\n - effect Id: trap, StringValue: 9\n"
            "Has in Effects config, but missed in Turrets config: 1\n - effect Id: tower, TurretData: 5\n"
            "Has in Effects config, but missed in Monsters config: 1\n - effect Id: gloops, SummonData: 4\n"
            "Death abilities in Monsters config that cannot act: 2\n"
            " - monster Id: 2, Attack: bite, EffectsNames: gasp, which marks what the monster hits rather than the "
            "monster\n"
            " - monster Id: 3, PassiveAttack: grudge, EffectsNames: spite, whose lunge targets AbilityProducerTarget, "
            "which a dead monster has none of\n",
            "[GD] WavesConfigValidator failed:\n"
            "Has in WavePatterns config, but missed in Monsters config: 1\n - wave Id: 1, MonsterIds: 4\n"
            "Has in Levels config, but missed in WavePatterns config: 1\n"
            " - level Id: 1, WavePatternIds: 3\n"
            "Has in Levels config, but missed in Champions config: 1\n"
            " - level Id: 1, StarRewards1: Champion:5:2\n"
            "Has in Levels config, but missed in BattleSkills config: 1\n"
            " - level Id: 1, StarRewards2: BattleSkill:1:3\n"
            "Has in TestLevels config, but missed in Levels config: 1\n - test level Id: 1, BattleLevel: 2\n"
            "Has in TestLevels config, but missed in BattleCards config: 1\n"
            " - test level Id: 1, BattleCards: 103\n"
            "Has in TestLevels config, but missed in Champions config: 1\n"
            " - test level Id: 1, BattleCards: -2\n"));
}

TEST_F(BattleTablesTest, TheShippedTablesLoadAndReferOnlyToRowsThatExist) {
    // Switches from the two small level tables of the constructor before any shipped table is
    // loaded.
    UseRealLevelTables();
    AbilitiesConfig abilities;
    EffectsConfig effects;
    StatusesConfig statuses;
    ZonesConfig zones;
    MonstersConfig monsters;
    LevelsConfig levels;
    WavePatternsConfig waves;
    // The pointers share one parser interface, so tables of different types can be loaded in a
    // single loop.
    for (auto* table :
         std::vector<data::IConfigParser*>{&abilities, &effects, &statuses, &zones, &monsters, &levels, &waves})
        data::ConfigsLoader::Load(*table);

    // These calls are not wrapped: a validator that throws fails the test at once.
    MonsterAbilitiesConfigValidator(monsters, abilities).Validate();
    AbilitiesConfigValidator(abilities, effects, statuses).Validate();
    ZonesConfigValidator(zones, abilities, effects).Validate();
    // Follows each level to its waves and on to their monsters, a chain that the three validators
    // above do not receive all the tables for.
    for (const auto& [number, level] : levels.Data())
        for (const int wave : level.WavePatternIds)
            for (const int monster : waves[wave].MonsterIds)
                EXPECT_TRUE(monsters.Find(monster)) << "wave " << wave << " names monster " << monster;
    // Errors that were logged without throwing, for example while loading, fail the test here.
    EXPECT_THAT(Logs.Messages(LogLevel::Error), testing::IsEmpty());
}

} // namespace
} // namespace tests
