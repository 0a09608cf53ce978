/*
 * Fights battles through the player driver and fails on logged errors, or on a misspelt name that
 * nobody reports. A test stores a prepared save, boots, walks to the main window and starts a
 * battle; changed tables must be mounted before the boot that reads them. The parameterised suites
 * share StartWith, one run for each champion in the table and one for each misspelt name. The last
 * test sets up its own battle and follows the monsters pass by pass.
 */
#include "battle/frame/stats/UnitStats.h"
#include "battle/model/GameContext.h"
#include "battle/model/GameEntity.h"
#include "battle/session/cards/BattleCardData.h"
#include "battle/session/cards/BattleCardItem.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "data/config/ParseUtils.h"
#include "data/config/TsvHelper.h"
#include "host/BuildPaths.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Saves.h"
#include "support/GameTest.h"
#include <map>
#include <set>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace tests {
namespace {

using namespace battle;

/// Fights with the game's own tables. It holds for any sensible balance.
class CampaignTest : public GameTest {
protected:
    // The misspelt names lean on this number: the Levels entry expects "level Id: 12", and the
    // WavePatterns entry changes wave 1201, which that level lists.
    static constexpr int Level = 12;

    /// Starts a battle with nobody on the wall but that champion. The player owns every battle skill.
    void StartWith(int championId) {
        // Doubled braces come out of fmt as single ones, while {0} is the champion's id and {1}
        // the skill record. With champion 2 the slots begin {"0": 2, "1": null. The record goes in
        // as an argument, so its own braces stay single.
        constexpr auto patch = R"({{
            "Champions": {{"_championsInSlots": {{"0": {0}, "1": null, "2": null, "3": null, "4": null}},
                           "_levels": {{"{0}": 15}}, "_souls": {{"{0}": 0}}, "_rarities": {{"{0}": 4}}}},
            "BattleSkills": {{"_battleSkills": {{"2": {1}, "3": {1}, "4": {1}}}}},
            "Turrets": {{"_turretsInSlots": {{"0": null}}}}}})";
        StoreProgress(playtest::PreparedSave(
            "mid-game", fmt::format(patch, championId, R"({"Level": 1, "Souls": 0, "Rarity": 1})")));
        Boot();
        playtest::ReachMainWindow(ThePlayer);
        playtest::StartBattle(ThePlayer, Level);
        playtest::PlayBattle(ThePlayer, 1);
    }

    static size_t Count(GameComponent kind) { return Contexts::SharedInstance().Game.GetGroup(kind).Count(); }

    // Reads the Error level only. Exceptions are logged at a level of their own, which
    // MisspeltNameTest reads as well.
    void ExpectNoErrors() { EXPECT_THAT(Logs.Messages(engine::LogLevel::Error), testing::IsEmpty()); }
};

class ChampionCampaignTest : public CampaignTest, public testing::WithParamInterface<int> {};

/// The ids of the game's champions, read from their table before any test starts, so that a new one is fought with too.
std::vector<int> Roster() {
    // Opened as a plain file from the checkout, because no test has booted the game yet.
    std::ifstream file(std::filesystem::path(host::SourceFolder) / "assets/Configs/ChampionsConfig.tsv");
    if (!file)
        Fail("The champions' table is not in '{0}'", host::SourceFolder);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const data::TsvHelper::Columns columns = data::TsvHelper::ParseTsvWithHeaders(text);
    std::vector<int> ids;
    for (const std::string& id : columns.at("Id"))
        ids.push_back(data::ParseUtils::StringToInt(id));
    return ids;
}

TEST_P(ChampionCampaignTest, FightsWithAllItsCards) {
    StartWith(GetParam());
    // Cards name their champion by IntValue, so this applies each of the champion's cards at once,
    // without waiting for the battle to offer them.
    for (const auto& [id, card] : Get<BattleCardsConfig>().Data())
        if (card.IntValue == GetParam())
            playtest::ApplyCard(id);

    // A second card is the reward for kills, and a third for several.
    EXPECT_FALSE(playtest::PlayBattle(ThePlayer, 2)) << "the castle fell";
    ExpectNoErrors();
}

// One test for each id. The number in a test's name is the place in the list, counted from 0, and
// not the champion's id.
INSTANTIATE_TEST_SUITE_P(Roster, ChampionCampaignTest, testing::ValuesIn(Roster()));

TEST_F(CampaignTest, SkillsPlaceTheirTrapAndAllies) {
    StartWith(1);
    const auto cast = [&](int skillId, const std::function<bool()>& isSeen) {
        // Skills go through the card path under negative ids: skill 3 becomes -1003 and skill 4
        // becomes -1004.
        playtest::ApplyCard(-1000 - skillId);
        ThePlayer.WaitUntil(isSeen, Get<BattleSkillsConfig>()[skillId].Name, 5);
    };

    cast(3, [] { return Count(GameMatcher::TrapCatapult) == 1; });
    cast(4, [] { return Count(GameMatcher::SummonAllyStats) == 2; });
    ExpectNoErrors();
}

// A plain start does not look for names that lead nowhere, so the lookup that misses says which row gave the name.
struct MisspeltName {
    std::string Table;
    // Text to find in the table. Tabs tie it to whole cells, so "\tdamage_40\t" cannot hit a
    // longer name such as damage_400.
    std::string Name;
    std::string Misspelt;
    // Applied after the start, for names that are looked up only with a card; -1001 stands for
    // battle skill 1. Without a value, starting and fighting must reach the name.
    std::optional<int> Card;
    std::string Finding;
    /// On the wall, for a name that its attack leads to.
    int Champion = 1;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. PrintToString
// shows the tabs as \t, which would be hard to see otherwise.
void PrintTo(const MisspeltName& name, std::ostream* out) {
    *out << name.Table << " with " << testing::PrintToString(name.Misspelt);
}

class MisspeltNameTest : public CampaignTest, public testing::WithParamInterface<MisspeltName> {};

TEST_P(MisspeltNameTest, IsToldByTheRowThatNamesIt) {
    const MisspeltName& name = GetParam();
    MountMisspeltTable(name.Table, name.Name, name.Misspelt);
    std::vector<std::string> told;
    // A miss may be thrown out of the start or only logged. Both ways end in `told`, so the test
    // asks for the words and not for the way they came.
    try {
        StartWith(name.Champion);
        if (name.Card)
            playtest::ApplyCard(*name.Card);
        const auto missed = [&] {
            return !Logs.Messages(engine::LogLevel::Error).empty() ||
                   !Logs.Messages(engine::LogLevel::Exception).empty();
        };
        ThePlayer.WaitUntil(missed, "a miss", 20);
    } catch (const std::exception& failure) {
        told.emplace_back(failure.what());
    }
    for (const engine::LogLevel level : {engine::LogLevel::Exception, engine::LogLevel::Error})
        for (const std::string& message : Logs.Messages(level))
            told.push_back(message);

    EXPECT_THAT(told, testing::Contains(testing::HasSubstr(name.Finding)));
    Logs.Clear();
}

// A trailing number picks the champion, as 2 does for cinder_explosion; the other entries fight
// with champion 1. In damage_4O the last character is the letter O. The index keeps the test names
// apart: the two BattleCards entries become BattleCards1 and BattleCards2.
INSTANTIATE_TEST_SUITE_P(
    Lookups, MisspeltNameTest,
    testing::Values(
        MisspeltName{"BattleSkillsConfig", "\tmeteor\t", "\tmeteorr\t", -1001,
                     "Has in BattleSkills config, but missed in Abilities config: battle skill Id: 1, AbilityIds: "
                     "meteorr"},
        MisspeltName{"BattleCards", "\tcastle_heal\t", "\tcastle_heall\t", 1,
                     "Has in BattleCards config, but missed in Abilities config: card Id: 1, AbilityIds: castle_heall"},
        MisspeltName{"BattleCards", "\tdamage_40\t", "\tdamage_4O\t", 101,
                     "Has in BattleCards config, but missed in Buffs config: card Id: 101, AbilityIds: damage_4O"},
        MisspeltName{"WavePatterns", "1201\t2,2,2,2", "1201\t2,99,2,2", std::nullopt,
                     "Has in WavePatterns config, but missed in Monsters config: wave Id: 1201, MonsterIds: 99"},
        MisspeltName{"Levels", "\t1201,1202,", "\t1291,1202,", std::nullopt,
                     "Has in Levels config, but missed in WavePatterns config: level Id: 12, WavePatternIds: 1291"},
        MisspeltName{
            "Quests", "\"watch_ad\"", "\"wach_ad\"", std::nullopt,
            "Has in Quests config, but missed in QuestConditions config: quest Id: 1, ConditionsData: wach_ad"},
        MisspeltName{"ChampionsConfig", "\twren_attack\t", "\twren_atack\t", std::nullopt,
                     "Has in Champions config, but missed in Abilities config: champion Id: 1, Attack: wren_atack"},
        MisspeltName{"Effects", "\tcinder_explosion\t", "\tcinder_explosionn\t", std::nullopt,
                     "Has in Effects config, but missed in Abilities config: effect Id: cinder_burst, StringValue: "
                     "cinder_explosionn",
                     2},
        MisspeltName{"Effects", "\tfizz_embers\t", "\tfizz_embres\t", std::nullopt,
                     "Has in Effects config, but missed in Abilities config: effect Id: fizz_shrapnel, StringValue: "
                     "fizz_embres",
                     14},
        MisspeltName{"Effects", "\tnyx_soul_burst\t", "\tnyx_sol_burst\t", std::nullopt,
                     "Has in Effects config, but missed in Abilities config: effect Id: nyx_curse, StringValue: "
                     "nyx_sol_burst",
                     9},
        MisspeltName{"Statuses", "\tbramble_poison_tick\t", "\tbramble_poisn_tick\t", std::nullopt,
                     "Has in Statuses config, but missed in Abilities config: status Id: bramble_poison, "
                     "StringValueData: bramble_poisn_tick",
                     5}),
    [](const testing::TestParamInfo<MisspeltName>& info) { return info.param.Table + std::to_string(info.index); });

// A goblin that marks itself, as it appears, to call up two slimes where it dies.
TEST_F(CampaignTest, AMonsterThatMarksItselfCastsItsDeathAbilityWhereItDied) {
    // The chain runs through both tables: goblin_curse puts goblin_mark on its caster, the mark
    // names goblin_split for the death, and that one carries goblin_slimes, which summons two of
    // monster 1.
    MountTableWithRows("Abilities",
                       {"goblin_curse | AbilityWithTarget | Dummy | Self | 0 | 0 | {} | 0 | goblin_mark | | "
                        "seconds_1 | 0 | 1 | 1 | 0 | | | | Castle,Ally | 0.5 | | | | | | | ",
                        "goblin_split | AbilityWithTarget | Dummy | Self | 0 | 0 | {} | 0 | goblin_slimes | | "
                        "seconds_1 | 0 | 1 | 1 | 0 | | Summon | | Castle,Ally | 0.5 | | | | | | | "});
    MountTableWithRows("Effects",
                       {"goblin_mark | DeathAbility | | | goblin_split | | | | ",
                        R"(goblin_slimes | Summon | | | | | fx_summon_enemy | )"
                        R"({"SummonId":1,"SummonAmount":"2","SummonType":"Enemy","Position":"NearTarget"} | )"});
    // The empty cell after goblin_attack takes the curse, so the goblin keeps its usual attack.
    MountMisspeltTable("MonstersConfig", "goblin_attack\t\t", "goblin_attack\tgoblin_curse\t");
    StoreProgress(playtest::PreparedSave("mid-game"));
    Boot();
    playtest::ReachMainWindow(ThePlayer);
    playtest::StartBattle(ThePlayer, 5);

    // A monster dies and leaves the world in one step, so a marked goblin that is gone has died where it last stood.
    std::map<int, engine::Vector3> marked;
    std::vector<engine::Vector3> deaths;
    std::set<int> slimes;
    for (int frame = 0; frame < 3000; ++frame, ThePlayer.RunFrames()) {
        if (BattleCardItem* card = playtest::BestCard())
            ThePlayer.Tap(card->Object());
        std::map<int, engine::Vector3> stillMarked;
        for (GameEntity& monster : Contexts::SharedInstance().Game.GetGroup(
                 GameMatcher::AllOf(GameMatcher::EnemyStats, GameMatcher::PhysicObject))) {
            if (monster.EnemyStats().ConfigId == 2 && monster.HasDeathAbilityName())
                stillMarked[monster.Id()] = monster.Position();
            // insert tells whether the id is new, so each slime is measured once, when first seen,
            // before it can walk far.
            if (monster.IsSummon() && slimes.insert(monster.Id()).second) {
                const auto near = [&](engine::Vector3 spot) { return glm::distance(spot, monster.Position()) < 3.5f; };
                EXPECT_TRUE(std::ranges::any_of(deaths, near)) << "a slime far from where any goblin died";
            }
        }
        // A goblin marked in the last pass and absent now has died, and its old position is the
        // spot. This follows the slime check, so a slime is compared with deaths found in earlier
        // passes.
        for (const auto& [id, spot] : marked)
            if (!stillMarked.contains(id))
                deaths.push_back(spot);
        marked = std::move(stillMarked);
    }

    EXPECT_GT(deaths.size(), 3u);
    // The loop may stop between a death and its slimes, so one death is forgiven: 5 deaths need at
    // least 8 slimes.
    EXPECT_GE(slimes.size(), 2 * (deaths.size() - 1)) << "goblins that died without calling up their slimes";
    ExpectNoErrors();
}

} // namespace
} // namespace tests
