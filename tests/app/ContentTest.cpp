/*
 * Boots the game and checks that assets, tables and texts refer to things that exist, then that
 * validators report planted mistakes in the right words. The first test runs the Check methods one
 * after another on a single debug start; they lean on ForEachRow and ExpectLoads, which turn a
 * throw into a failure of that row or asset, so one run can list many findings. The later tests
 * mount bad rows, boot, and read the log, after a debug start that fails, after a plain start, or
 * after one validator run by hand. They clear the log once they have read it.
 */
#include "battle/effects/OnHitEffectPreset.h"
#include "battle/effects/ShockwavePreset.h"
#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/BattleConfigValidators.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/cards/BattleCardData.h"
#include "battle/session/cards/BattleCardService.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/config/ParseUtils.h"
#include "data/localization/LocalizationService.h"
#include "data/presets/SpritePreset.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "framework/di/ClassInfo.h"
#include "host/BuildPaths.h"
#include "meta/collection/bestiary/EnemyInfoWindow.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "meta/progression/quests/QuestsConfigValidator.h"
#include "services/audio/SoundData.h"
#include "services/remote/AppVersionChecker.h"
#include "support/GameTest.h"
#include "ui/bars/ResourceBar.h"
#include "ui/fly/FlyIcon.h"

#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <set>

namespace tests {
namespace {

using namespace battle;
using namespace engine;
using data::LocalizationService;

/// Calls `visit` with the first group of every match in the files below a folder of the checkout.
void ForEachMention(const std::string& folder, const std::set<std::string>& extensions, std::string_view hint,
                    const std::regex& pattern, const std::function<void(const std::string&)>& visit) {
    // `hint` is plain text that a line must hold before the pattern is tried, so it has to be part
    // of whatever the pattern matches; otherwise mentions are skipped without a word.
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(host::SourceFolder) / folder)) {
        if (!extensions.contains(file.path().extension()))
            continue;
        SCOPED_TRACE(file.path().filename());
        std::ifstream lines(file.path());
        // Only lines that start with // are passed over. A mention in a comment after code, or
        // inside a block comment, still counts.
        for (std::string line; std::getline(lines, line);) {
            // Regular expressions are slow under the sanitizers.
            if (line.find(hint) == line.npos || strings::Trim(line).starts_with("//"))
                continue;
            // Goes through the matches from left to right without overlap; a default-constructed
            // std::sregex_iterator marks the end.
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                visit((*match)[1]);
        }
    }
}

// Asks the injector for the registered tables at once. The pointers are borrowed, and nothing here
// deletes them.
struct RegisteredTables {
    INJECT(RegisteredTables(DependencyCollection<data::IConfigParser> tables)) : Tables(tables.Collection()) {}

    std::vector<data::IConfigParser*> Tables;
};

/// Checks the game's own assets against each other. A debug start loads every table and runs the validators.
class ContentTest : public GameTest {
protected:
    void CheckFiles();
    void CheckMentions();
    void CheckAbilities();
    void CheckEffectsAndStatuses();
    void CheckEffect(const EffectSetupData& effect);
    void CheckCollection();
    void CheckFieldUnits();
    void CheckCards();
    void CheckLevels();

    // Runs `check` on every row of a table. The trace adds the table and the row to any failure
    // inside, and a throw ends only that row's checks.
    template <class Table>
    static void ForEachRow(const auto& check) {
        for (const auto& [key, row] : Get<Table>().Data()) {
            SCOPED_TRACE(fmt::format("{0}, row {1}", Get<Table>().ConfigName(), key));
            ExpectLoads([&] { check(row); });
        }
    }

    // Turns a std::exception into a non-fatal failure and returns, so callers can go on to the
    // next asset.
    static void ExpectLoads(const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    template <class Table>
    static void ExpectRow(const auto& key) {
        EXPECT_TRUE(Get<Table>().Find(key)) << Get<Table>().ConfigName() << " has no row " << key;
    }

    // Empty names are skipped, so this suits optional cells. Where a name is required, callers use
    // ExpectRow, which looks an empty one up like any other.
    static void ExpectAbilities(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            if (!name.empty())
                ExpectRow<AbilitiesConfig>(name);
    }

    static void ExpectTree(const std::string& path) {
        EXPECT_TRUE(Resources::Exists(path + ".xml")) << "no object tree " << path;
    }

    // An empty name stands for no effect and passes; "fx_summon_enemy" leads to
    // Vfx/fx_summon_enemy.xml.
    static void ExpectFx(const std::string& name) {
        if (!name.empty())
            ExpectTree("Vfx/" + name);
    }

    static void ExpectSprite(const std::string& path) {
        EXPECT_TRUE(Resources::Exists("Sprites/" + path + ".svg")) << "no sprite " << path;
    }

    static void ExpectText(const std::string& key) {
        if (!Get<LocalizationService>().TryGetLocalization(key))
            ADD_FAILURE() << "no text " << key;
    }

    // Joins each prefix with the id: "#champ_name_" and 3 ask for "#champ_name_3". The scan of
    // mentions leaves such prefixes to these calls.
    static void ExpectTexts(std::initializer_list<std::string_view> prefixes, int id) {
        for (const std::string_view prefix : prefixes)
            ExpectText(fmt::format("{0}{1}", prefix, id));
    }
};

void ContentTest::CheckFiles() {
    // These two are accepted by name, without being asked of the injector. Any other .tsv has to
    // match the ConfigName of a registered table.
    std::set<std::string> tables{"PartLinearsConfig", "HardLocalizationsConfig"};
    const auto registered = DiWrapper::Create<RegisteredTables>();
    for (const data::IConfigParser* table : registered->Tables)
        tables.insert(table->ConfigName());
    for (const std::string& path : Resources::List("Configs", ".tsv"))
        EXPECT_TRUE(tables.contains(path.substr(path.find('/') + 1))) << "nothing loads " << path;

    // The start has read the presets that are not read on first use.
    for (const auto& load : std::vector<std::function<void()>>{
             BattlefieldPreset::Instance, meta::RuneItemPreset::Instance, meta::EnemyBestiaryPreset::Instance,
             data::SpritePreset::Instance, data::ResourceCardPreset::Instance, services::AppVersionPreset::Instance,
             ui::FlyIconPreset::Instance, ui::ResourceBarPreset::Instance})
        ExpectLoads(load);

    // Each path has its own ExpectLoads, so a broken asset does not hide the ones after it.
    const auto loadAll = [](std::string_view folder, std::string_view extension, const auto& load) {
        for (const std::string& path : Resources::List(folder, extension))
            ExpectLoads([&] { load(path); });
    };
    // Sprites and animators are loaded by the path below their folder, and only the first folder
    // is cut: "Sprites/Champions/X" becomes "Champions/X". Materials are loaded by the whole path.
    const auto withoutFolder = [](const std::string& path) { return path.substr(path.find('/') + 1); };
    loadAll("", ".xml", [](const std::string& path) {
        if (!path.starts_with("Templates/") && !path.starts_with("Styles/"))
            Resources::LoadTemplate(path);
    });
    loadAll("Sprites", ".svg", [&](const std::string& path) { Sprite::Load(withoutFolder(path)); });
    loadAll("Animations", ".json", [&](const std::string& path) { AnimatorController::Load(withoutFolder(path)); });
    loadAll("Materials", ".json", Material::Load);
    ForEachRow<services::AudioConfig>([](const services::AudioData& sound) {
        EXPECT_THAT(AudioClip::LoadAll("Audio/" + sound.Path), testing::Not(testing::IsEmpty()));
    });
}

void ContentTest::CheckMentions() {
    // A key that ends in "_" is the start of several, which are checked with the rows that complete it.
    const auto expectKey = [](const std::string& key) {
        // Values such as "#fff" and "#ff8800" have the shape of a text key but are colors, so 3,
        // 4, 6 or 8 hex digits are not looked up. It is static, so the pattern is compiled once.
        static const std::regex color("#([0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})");
        if (!key.ends_with('_') && !std::regex_match(key, color))
            ExpectText(key);
    };
    // The raw string uses the delimiter `re` because this pattern contains )", which would end a
    // plain raw string.
    ForEachMention("src", {".cpp", ".h"}, "\"#", std::regex(R"re("(#\w+)")re"), expectKey);
    ForEachMention("assets", {".xml", ".json"}, "#", std::regex(R"re(["'](#\w+)["'])re"), expectKey);
    // In a table, a key is bounded by a tab, a comma or a quote. The lookahead leaves the closing
    // one unread, so in "\t#a,#b" the comma can open the next match; if it were consumed, #b would
    // be missed.
    ForEachMention("assets/Configs", {".tsv"}, "#", std::regex(R"re([\t,"](#\w+)(?=[\t,"]|$))re"), expectKey);

    // Only keys written as literals in the call can be seen; a key that comes from a variable is
    // not checked here.
    ForEachMention("src", {".cpp"}, "Play(\"", std::regex(R"re(AudioPlayer::Play\("(\w+)")re"),
                   [](const std::string& key) { ExpectRow<services::AudioConfig>(key); });
    // A name may belong to a tree under Gui instead; if there is none, it must be in Vfx.
    ForEachMention("src", {".cpp", ".h"}, "\"fx_", std::regex(R"re("(fx_\w+)")re"), [](const std::string& name) {
        if (!Resources::Exists("Gui/" + name + ".xml"))
            ExpectFx(name);
    });
}

void ContentTest::CheckAbilities() {
    ForEachRow<AbilitiesConfig>([](const AbilityData& row) {
        const AbilityStats& ability = row.Common;
        // An unknown name in these columns would read as "Unknown" without a word.
        EXPECT_NE(ability.AbilityType, AbilityType::Unknown);
        EXPECT_NE(ability.ArmamentType, ArmamentType::Unknown);
        EXPECT_NE(ability.TargetsType, TargetsType::Unknown);
        EXPECT_TRUE(Get<IStaticDataService>().HitEffectPreset().TargetColor.contains(ability.HitEffectType));
        if (!ability.HitSound.empty())
            ExpectRow<services::AudioConfig>(ability.HitSound);
        ExpectFx(ability.ProducerFx);
        if (ability.ProjectileSetup)
            ExpectTree("Projectiles/" + ability.ProjectileSetup->Projectile);
        if (ability.FullAreaSetup)
            ExpectFx(ability.FullAreaSetup->CastVFX);
        if (ability.HitAreaSetup)
            ExpectFx(ability.HitAreaSetup->Vfx);
        // Has no expectation of its own: it fails the row when the load throws, through
        // ExpectLoads.
        if (ability.TeslaSetup)
            Material::Load(ability.TeslaSetup->LightningMaterial);
        if (ability.LaserSetup)
            Material::Load(ability.LaserSetup->LightningMaterial);
    });
    ForEachRow<CombinationsConfig>([](const auto& combination) { ExpectAbilities(combination.AbilityIds); });
}

void ContentTest::CheckEffectsAndStatuses() {
    ForEachRow<EffectsConfig>([this](const EffectData& row) { CheckEffect(row.SetupData); });
    ForEachRow<StatusesConfig>([](const StatusData& row) {
        ExpectFx(row.SetupData.Fx.value_or(""));
        ExpectAbilities({row.SetupData.StringValueData});
    });
}

// The type decides what the other columns refer to, so a new type that names a row needs a case of
// its own; the default passes after the Fx check alone.
void ContentTest::CheckEffect(const EffectSetupData& effect) {
    ExpectFx(effect.EffectFx.value_or(""));
    switch (effect.EffectTypeId) {
    case EffectTypeId::Unknown: ADD_FAILURE() << "unknown type"; break;
    case EffectTypeId::CastAbility:
    case EffectTypeId::DeathAbility:
    case EffectTypeId::Fragments: ExpectRow<AbilitiesConfig>(effect.StringValue); break;
    // A trap is named by its number in a text cell: "2" looks up row 2.
    case EffectTypeId::Trap: ExpectRow<TrapsConfig>(data::ParseUtils::StringToInt(effect.StringValue)); break;
    // The waves are keyed by whole numbers, so the effect's value is turned into an int first. A
    // row without a value throws at value() and is reported as that row.
    case EffectTypeId::ShockWave:
        EXPECT_TRUE(Get<IStaticDataService>().ShockwavePreset().WaveData.contains(
            math::TruncateToInt(effect.ToSetup(1).ValueData.value().GetValue())));
        break;
    // value() comes first: without turret data it throws and the row is reported, and after it the
    // plain -> is valid.
    case EffectTypeId::Turret:
        ExpectRow<TurretsConfig>(effect.TurretData.value().TurretId);
        ExpectFx(effect.TurretData->SpawnFx);
        break;
    // Monsters and allies have tables of their own, so id 1 with type Enemy is looked up among the
    // monsters, and with another type among the allies.
    case EffectTypeId::Summon:
        if (effect.SummonData.value().SummonType == SummonUnitType::Enemy)
            ExpectRow<MonstersConfig>(effect.SummonData->SummonId);
        else
            ExpectRow<AlliesConfig>(effect.SummonData->SummonId);
        break;
    default: break;
    }
}

void ContentTest::CheckCollection() {
    ForEachRow<meta::ChampionsConfig>([](const meta::ChampionData& champion) {
        // ExpectRow and not ExpectAbilities, so that an empty attack is looked up too and not
        // passed over.
        ExpectRow<AbilitiesConfig>(champion.Attack);
        ExpectTree("Units/Champions/" + champion.Model);
        ExpectSprite("Champions/" + champion.Icon);
        ExpectSprite("Skills/" + champion.SkillIcon);
        ExpectTexts({"#champ_name_", "#skill_description_"}, champion.Id);
        // Exactly one: a champion whose abilities give no damage type, or two of them, fails.
        EXPECT_THAT(
            Get<meta::CharacteristicsService>().GetDamageTypesOfUnitAbilities(meta::UnitType::Champion, champion.Id),
            testing::SizeIs(1));
        // Each champion needs at least one epic card that names it by IntValue; cards that are not
        // epic do not count.
        EXPECT_TRUE(Get<BattleCardsConfig>().FindFirst(
            [&](const BattleCardData& card) { return card.IntValue == champion.Id && card.IsEpicCard; }));
    });
    ForEachRow<TurretsConfig>([](const TurretData& turret) {
        ExpectRow<AbilitiesConfig>(turret.Attack);
        ExpectTree("Turrets/" + turret.Model);
        ExpectSprite("Turrets/" + turret.Icon);
        ExpectSprite("Skills/" + turret.SkillIcon);
        ExpectTexts({"#turret_name_", "#turret_skill_description_"}, turret.Id);
    });
    ForEachRow<BattleSkillsConfig>([](const BattleSkillData& skill) {
        ExpectAbilities(skill.AbilityIds);
        ExpectSprite("BattleSkills/" + skill.Icon);
        ExpectSprite("Skills/" + skill.SkillIcon);
        ExpectTexts({"#battle_skill_name_", "#battle_skill_skill_description_"}, skill.Id);
        // at(0) throws for a skill without abilities, which ExpectAbilities above lets pass as an
        // empty list. The key uses the first ability only, for example
        // "#battle_card_ability_cast_meteor".
        ExpectText("#battle_card_ability_cast_" + skill.AbilityIds.at(0));
    });
}

void ContentTest::CheckFieldUnits() {
    ForEachRow<MonstersConfig>(
        [](const MonsterData& monster) { ExpectTexts({"#enemy_name_", "#enemy_description_"}, monster.Id); });
    // Allies are drawn with the champions' trees, so a visual is looked up in that folder. Either
    // ability may be empty.
    ForEachRow<AlliesConfig>([](const AllyConfigData& ally) {
        ExpectAbilities({ally.Attack, ally.AbilityOnSpawn});
        ExpectTree("Units/Champions/" + ally.Visual);
    });
    ForEachRow<TrapsConfig>([](const TrapData& trap) {
        ExpectAbilities(trap.Attacks);
        ExpectTree("Traps/" + trap.Visual);
    });
    ForEachRow<ZonesConfig>([](const ZoneData& zone) {
        ExpectTree("Units/Zones/" + zone.View);
        ExpectFx(zone.PreView);
    });
}

void ContentTest::CheckCards() {
    ForEachRow<BattleCardsConfig>([](const BattleCardData& card) {
        // The card's type decides which column counts: the abilities for a cast, and the
        // champion's id in IntValue for other types.
        if (card.CardType == BattleCardType::AbilityCast)
            ExpectAbilities(card.AbilityIds);
        else
            ExpectRow<meta::ChampionsConfig>(card.IntValue);
        // This fails for a missing buff, and logs a missing text. The card's label localizes the result once more.
        const std::string text = LocalizationService::Localize(Get<BattleCardService>().GetSkillInfo(card));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("#battle_card")));
    });
    ForEachRow<BuffsConfig>([](const BuffData& buff) {
        if (buff.BuffType == BuffType::ExtraEffect)
            ExpectRow<EffectsConfig>(buff.StringValue);
    });
}

void ContentTest::CheckLevels() {
    ForEachRow<WavePatternsConfig>([](const WavePatternData& wave) {
        for (const int monster : wave.MonsterIds)
            ExpectRow<MonstersConfig>(monster);
    });
    // References are followed one step at a time: a level's waves here, a wave's monsters in the
    // wave's own row. So a missing monster is reported by its wave and not again by each level.
    ForEachRow<LevelsConfig>([](const LevelData& level) {
        for (const int wave : level.WavePatternIds)
            ExpectRow<WavePatternsConfig>(wave);
        EXPECT_TRUE(BattlefieldPreset::Instance().Patterns.contains(level.BgPattern));
        ExpectText("#battle_sector_name_" + level.BgPattern);
        for (const data::RewardList* chest : {&level.StarRewards1, &level.StarRewards2, &level.StarRewards3}) {
            for (const data::RewardData& reward : *chest) {
                // Rewards of other kinds, such as resources, are not looked up here.
                if (const auto* champion = reward.TryAs<data::ChampionReward>())
                    ExpectRow<meta::ChampionsConfig>(champion->ChampionId);
                if (const auto* skill = reward.TryAs<data::BattleSkillReward>())
                    ExpectRow<BattleSkillsConfig>(skill->BattleSkillId);
            }
        }
    });
    ForEachRow<TestLevelsConfig>([](const TestLevelData& test) {
        ExpectRow<LevelsConfig>(test.BattleLevel);
        for (const int card : test.BattleCards) {
            // The sign tells the two kinds apart: -3 is champion 3, and 101 is battle card 101.
            if (card < 0)
                ExpectRow<meta::ChampionsConfig>(-card);
            else
                ExpectRow<BattleCardsConfig>(card);
        }
    });
}

// Debug mode has to be set before the boot, which loads the tables that the checks read.
// CheckFiles also counts on presets that the boot has already read.
TEST_F(ContentTest, EveryAssetLoadsAndNamesOnlyWhatExists) {
    Options.IsDebug = true;
    Relaunch();
    Boot();

    CheckFiles();
    CheckMentions();
    CheckAbilities();
    CheckEffectsAndStatuses();
    CheckCollection();
    CheckFieldUnits();
    CheckCards();
    CheckLevels();

    // Catches what was logged and not thrown, such as the missing texts of cards.
    EXPECT_THAT(Logs.Messages(LogLevel::Error), testing::IsEmpty());
}

// The start stops at the first validator that finds something, so this test plants its own finding in the tables of
// the first: whatever else the shipped tables hold is reported beside it, and cannot stop the start before it.
TEST_F(ContentTest, AValidationFailureCarriesWhatItFoundAndTellsItOnce) {
    Options.IsDebug = true;
    Relaunch();
    MountTableWithRows("InAppLotsConfig", {"gems_unsold | Real:5 | Resource:1:Gem | 0"});

    // The expected text stops before the lot's name, because other findings may be listed ahead of
    // it.
    EXPECT_FAILS_WITH(Boot(), "InAppLotsConfigValidator failed:\nInAppLots not found in other lots: ");
    EXPECT_TRUE(playtest::Player::Sees("gems_unsold"));
    // The report is logged once; the failure only points at it.
    EXPECT_THAT(Logs.Messages(LogLevel::Exception),
                testing::ElementsAre("Setup validation failed (see message above)"));
    // Counts over every level, so a repeat as a warning or inside the exception would fail too.
    EXPECT_EQ(std::ranges::count_if(
                  Logs.Entries(),
                  [](const LogEntry& entry) { return entry.Message.find("gems_unsold") != std::string::npos; }),
              1);
    Logs.Clear();
}

// A cell of JSON that does not parse would read as none and quietly drop what it sets, so it stops a debug start, told
// once by its table, row, column and value.
TEST_F(ContentTest, ACellOfJsonThatDoesNotParseStopsADebugStart) {
    Options.IsDebug = true;
    Relaunch();
    // The neighbouring cells, with real tabs in the raw string, tie the change to its row, since
    // the same JSON may stand in others. In the bad cell, column 25 is the closing brace, where
    // the "e" of true was due.
    MountMisspeltTable("Abilities", R"({"NeedWaitForTarget":true}	1	wren_damage)",
                       R"({"NeedWaitForTarget":tru}	1	wren_damage)");
    MountMisspeltTable("Effects", R"("SummonType":"AllyKnight")", R"("SummonType":AllyKnight")");

    EXPECT_FAILS_WITH(Boot(), "JsonCellsConfigValidator failed:\n");
    const std::vector<std::string> errors = Logs.Messages(LogLevel::Error);
    // Both tables must be told in the one start, so the validator has to go on after the first bad
    // table. Each piece is looked for on its own and may sit in any error message.
    for (const char* finding :
         {"Has in Abilities config, but cannot be read as JSON: 1\n - row Id: wren_attack, TargetSelectionData: "
          R"({"NeedWaitForTarget":tru} (line 1 is not valid JSON (column 25)))",
          "Has in Effects config, but cannot be read as JSON: ", ", SummonData: "})
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(finding)));
    EXPECT_EQ(std::ranges::count_if(Logs.Entries(),
                                    [](const LogEntry& entry) {
                                        return entry.Message.find("NeedWaitForTarget\":tru") != std::string::npos;
                                    }),
              1);
    EXPECT_THAT(Logs.Messages(LogLevel::Exception),
                testing::ElementsAre("Setup validation failed (see message above)"));
    Logs.Clear();
}

// A plain start fights on with the cell read as none, but says so once, in the words and with the place of the debug
// start's finding.
TEST_F(ContentTest, ACellOfJsonThatDoesNotParseIsToldOnceByAPlainStart) {
    MountMisspeltTable("Abilities", R"({"NeedWaitForTarget":true}	1	wren_damage)",
                       R"({"NeedWaitForTarget":tru}	1	wren_damage)");

    // Debug mode is not set, so this start must get through.
    Boot();
    // ElementsAre wants this to be the only error of the whole start.
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                testing::ElementsAre(
                    "Has in Abilities config, but cannot be read as JSON: 1\n - row Id: wren_attack, "
                    R"(TargetSelectionData: {"NeedWaitForTarget":tru} (line 1 is not valid JSON (column 25)))"));
    // The shipped cell said true, so false shows that the cell was dropped and the default stands.
    EXPECT_FALSE(Get<AbilitiesConfig>()["wren_attack"].Common.TargetSelectionData.NeedWaitForTarget);
    Logs.Clear();
}

// These run one validator on the tables of a plain start, with rows of their own: what else the shipped tables hold
// can neither stop it before it nor spell the names that the test looks for.

TEST_F(ContentTest, TheUnitsValidatorNamesTheMisspeltAttacksOfTurretsAndSkillsTogether) {
    // Each planted row is one letter off: balista_attack lacks an l, and meteorr has an r too
    // many.
    MountTableWithRows("Turrets", {"9 | Harpoon | Ballista | Ballista | 1 | Ballista | turret_upgrade_cost | "
                                   "balista_attack | 5:TurretLifetimeScale"});
    MountTableWithRows("BattleSkillsConfig",
                       {"9 | Hail | Meteor | Meteor | meteorr | unit_upgrade_cost | Common | 3 | 5 | Damage"});
    Boot();

    EXPECT_FAILS_WITH(DiWrapper::Create<UnitAbilitiesConfigValidator>()->Validate(), "Setup validation failed");
    // AllOf inside Contains asks one message to hold all four parts, so the findings of the two
    // tables must come in one entry.
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                testing::Contains(
                    testing::AllOf(testing::HasSubstr("Has in Turrets config, but missed in Abilities config: "),
                                   testing::HasSubstr("\n - turret Id: 9, Attack: balista_attack"),
                                   testing::HasSubstr("Has in BattleSkills config, but missed in Abilities config: "),
                                   testing::HasSubstr("\n - battle skill Id: 9, AbilityIds: meteorr"))));
    Logs.Clear();
}

TEST_F(ContentTest, TheQuestsValidatorNamesTheMisspeltConditionOfAQuest) {
    // Only the name inside the Conditions JSON is misspelt; the watch_ad in the next column is
    // spelt right.
    MountTableWithRows("Quests", {R"(99 | WatchAds | {"Conditions":[{"Name":"wach_ad","TargetValue":2}]} | )"
                                  "#quest_watch_ad,watch_ad | Advert | Resource:20:DailyActivityPoint | Ad"});
    Boot();

    EXPECT_FAILS_WITH(DiWrapper::Create<meta::QuestsConfigValidator>()->Validate(), "Setup validation failed");
    EXPECT_THAT(Logs.Messages(LogLevel::Error),
                testing::Contains(
                    testing::AllOf(testing::HasSubstr("Has in Quests config, but missed in QuestConditions config: "),
                                   testing::HasSubstr("\n - quest Id: 99, ConditionsData: wach_ad"))));
    Logs.Clear();
}

TEST_F(ContentTest, ThePathsValidatorNamesEveryViewFigurePictureAndSoundThatIsMissingInBattlesAndMenus) {
    // This tree exists but its figure does not, so turret 9 tests a file that is found and then
    // fails on its content. Turret 10 covers the other case with Hok, a tree that is missing
    // altogether.
    engine::Resources::MountText("Turrets/Unfigured.xml", R"(<TurretUnit figure="Turrets/Nothing"/>)");
    // snow_test has two wrong names, the sound NoSound and the projectile Snowbal; zap_test has
    // one, the material Lightnin.
    MountTableWithRows("Abilities", {R"(snow_test | AbilityWithTarget | Projectile | AbilityProducerTarget | 1 | 1 | )"
                                     R"({"NeedWaitForTarget":true} | 1 | wren_damage | | seconds_0_8 | 0.2,0.1 | 1 | )"
                                     R"(0 | 1 | Physic | NoSound | | EnemyMelee | 0.5 | | )"
                                     R"({"Projectile":"Snowbal","ProjectileSpeed":24} | | | | |)",
                                     R"(zap_test | AbilityWithTarget | Dummy | NearestEnemy | 1 | 0 | )"
                                     R"({"NeedWaitForTarget":true} | 1 | wren_damage | | seconds_0_8 | 0 | 1 | )"
                                     R"(0 | 1 | Lightning | | | EnemyMelee | 1 | | | | | )"
                                     R"({"LightningMaterial":"Materials/Lightnin"} | |)"});
    MountTableWithRows("Turrets", {"9 | Harpoon | Harpon | Ballista | 1 | Unfigured | turret_upgrade_cost | "
                                   "ballista_attack | 5:TurretLifetimeScale",
                                   "10 | Hook | Ballista | Ballista | 1 | Hok | turret_upgrade_cost | "
                                   "ballista_attack | 5:TurretLifetimeScale"});
    MountTableWithRows("AudioConfig", {"Silence | SFX | Silenc | FALSE | 1 | 1"});
    MountTableWithRows("Quests", {R"(98 | WatchAds | {"Conditions":[{"Name":"watch_ad","TargetValue":2}]} | )"
                                  "#quest_watch_ad,watch_ad | Advrt | Resource:20:DailyActivityPoint | Ad"});
    MountTableWithRows("DailyLotsConfig", {R"(daily_test | Free | Resource:15:Gem | 1 | 3 | | )"
                                           R"({"Prefab":"ResourceLot","RewardSprite":"Gems1","BgSprite":"BgPurpl"})"});
    // Changes a shipped row, where the tables above get new ones. The id of the building is
    // Workshop too, and the Background cell in the match helps to hit the icon and not the id.
    MountMisspeltTable("Buildings", "\tWorkshop\tBackground", "\tWorkshp\tBackground");
    Boot();

    EXPECT_FAILS_WITH(DiWrapper::Create<TablePathsConfigValidator>()->Validate(), "Setup validation failed");
    const std::vector<std::string> errors = Logs.Messages(LogLevel::Error);
    // Headings and rows are separate pieces, so a row is found whatever else is listed under its
    // heading.
    for (const char* finding :
         {"Has in Abilities config, but missed in Audio config: ", " - ability Id: snow_test, HitEffectSound: NoSound",
          "Has in Abilities config, but missed in path 'Projectiles/': ",
          " - ability Id: snow_test, ProjectileSetup: Snowbal",
          "Has in Turrets config, but missed in path 'Turrets/': ",
          " - turret Id: 9, Model: Unfigured (Missing asset 'Figures/Turrets/Nothing.json')",
          " - turret Id: 10, Model: Hok",
          "Has in Turrets config, but missed in path 'Sprites/Turrets/': ", " - turret Id: 9, Icon: Harpon",
          "Has in Audio config, but missed in path 'Audio/': ", " - sound Id: Silence, Path: Silenc",
          "Has in Abilities config, but missed in the assets: ",
          " - ability Id: zap_test, TeslaSetup: Materials/Lightnin",
          "Has in Quests config, but missed in path 'Sprites/Quests/': ", " - quest Id: 98, Icon: Advrt",
          "Has in Buildings config, but missed in path 'Sprites/Buildings/': ",
          " - building Id: Workshop, Icon: Workshp",
          "Has in DailyLots config, but missed in path 'Sprites/BankLots/': ",
          " - lot Id: daily_test, Visual: BgPurpl"})
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(finding)));
    Logs.Clear();
}

} // namespace
} // namespace tests
