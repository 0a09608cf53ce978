/*
 * Plays battles from start to result and checks what remains in the world, in the progress and in
 * the store. Outcomes come about in two ways: playtest::PlayBattle lets a battle run to its own
 * end, while EndBattle enters the end state with a chosen result. Levels 1 and 2 of the fixture's
 * tables serve as a sure win and a sure defeat, and level 3 as a battle that goes on until a test
 * ends it. The rewards of the result window are checked without a battle, by showing it directly.
 */
#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/BattleStatistics.h"
#include "battle/session/SessionTest.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/battlefield/Slots.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/hud/BattleNewMonsterInfo.h"
#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "battle/session/points/BattlePointsProgressFeature.h"
#include "battle/session/result/IBattleResultWindowService.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/session/skills/BattleSkillsFactory.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "battle/units/enemies/EnemyContainer.h"
#include "battle/units/enemies/SpawnData.h"
#include "data/config/ConfigsLoader.h"
#include "data/resources/ResourceService.h"
#include "engine/canvas/Label.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "playtest/driver/Battles.h"
#include "playtest/driver/Windows.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "support/Tables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tests {
namespace {

using namespace battle;
using data::ResourceType;
using ::testing::HasSubstr;

class BattleFlowTest : public SessionTest {
protected:
    static int Amount(ResourceType type) { return Get<data::ResourceService>().GetAmount(type); }

    // Call it after a battle that had units, and before the next one starts. It looks at the
    // entities, the container of the enemies and the views apart, since a view could stay on the
    // field after its entity has gone.
    static void ExpectNothingLeftOfTheBattle() {
        EXPECT_EQ(Game().GetEntities().Count(), 0);
        EXPECT_TRUE(Get<EnemyContainer>().Object().Children().empty());
        // A pooled view that still pointed to its entity would carry the old battle into the next
        // one that uses it.
        for (const EntityBehaviour* view : Scene::FindAll<EntityBehaviour>(true))
            EXPECT_EQ(view->Entity(), nullptr) << view->Object().Path();

        // Every unit and projectile has one of these, and nothing that stays on the battlefield does.
        const auto views = Scene::FindAll<ViewObject>(true);
        // Without any view the loop below would pass without having checked a thing.
        EXPECT_FALSE(views.empty());
        for (const ViewObject* view : views)
            EXPECT_THAT(view->Object().Path(), HasSubstr("Pools/"));
        EXPECT_EQ(Time::TimeScale(), 1);
    }
};

TEST_F(BattleFlowTest, EveryEndEmptiesTheWorldAndPoolsEveryView) {
    StartBattle(1);
    EXPECT_TRUE(Progress().Battles.IsBattleStarted);
    // Asserted rather than expected, as the steps after it depend on this outcome.
    ASSERT_EQ(playtest::PlayBattle(ThePlayer)->Result, BattleResult::Win);
    ExpectNothingLeftOfTheBattle();
    ThePlayer.Tap("ContinueButton");
    WaitForMenu();
    EXPECT_EQ(Progress().Battles.BattleLevel, 2);
    EXPECT_EQ(Progress().Battles.GetAchievedStarsCount(1), 3);
    // Level 1 has one wave of one monster, hence a single defeat.
    EXPECT_EQ(Progress().Battles.DefeatedEnemies().at(1).DefeatsCount, 1);

    StartBattle(2);
    ASSERT_EQ(playtest::PlayBattle(ThePlayer)->Result, BattleResult::Loose);
    ExpectNothingLeftOfTheBattle();
    // A defeat closes its result by itself, so no button is tapped here, unlike after the victory.
    WaitForMenu();

    StartBattle(2);
    Choose(-1);
    // Cancelling with a projectile in flight checks that armaments are cleaned up as well as
    // units.
    ThePlayer.WaitUntil([] { return !Game().GetGroup(GameMatcher::Armament).IsEmpty(); }, "a shot");
    EndBattle(BattleResult::Cancel);
    ExpectNothingLeftOfTheBattle();
    WaitForMenu();
    // Neither the defeat nor the cancelled battle moves the level on, though both count as
    // started.
    EXPECT_EQ(Progress().Battles.BattleLevel, 2);
    EXPECT_EQ(Progress().Battles.StartedLevelsCount, 3);
    EXPECT_FALSE(Progress().Battles.IsBattleStarted);
}

// The device holds the outcome while its result still shows, so that quitting there loses nothing: a victory's level
// and stars, and the end of any battle, which would otherwise be reported as abandoned at the next start.
TEST_F(BattleFlowTest, EveryOutcomeIsStoredBeforeItsResultShows) {
    // Parses the stored text anew at each call, so the checks see what was written and not the
    // progress in memory.
    const auto stored = [] { return nlohmann::json::parse(StoredProgress()).at("Battles"); };
    StartBattle(1);
    ASSERT_EQ(playtest::PlayBattle(ThePlayer)->Result, BattleResult::Win);
    ThePlayer.RunFrames(1);
    ASSERT_EQ(playtest::TopWindowName(), "BattleResultWindow");
    EXPECT_EQ(stored().at("BattleLevel"), 2);
    EXPECT_EQ(stored().at("_lastFullStarsLevel"), 1);
    // The flag has to be down before the player closes the result, and this is read with the
    // window still on top.
    EXPECT_EQ(stored().at("IsBattleStarted"), false);
    // What its closing owes the tutorials is kept too, until it closes.
    EXPECT_EQ(stored().at("ResultTriggers"), nlohmann::json({"BattleEnded_1", "BattleEnded", "BattleWon_1"}));
    ThePlayer.Tap("ContinueButton");
    WaitForMenu();
    EXPECT_EQ(Progress().Battles.BattleLevel, 2) << "closing the result does not raise the level again";
    EXPECT_EQ(stored().at("ResultTriggers"), nlohmann::json::array());

    for (const BattleResult result : {BattleResult::Loose, BattleResult::Cancel}) {
        StartBattle(3);
        EndBattle(result);
        ASSERT_EQ(playtest::TopWindowName(), "BattleResultWindow");
        EXPECT_EQ(stored().at("IsBattleStarted"), false) << static_cast<int>(result);
        EXPECT_EQ(stored().at("BattleLevel"), 2);
        WaitForMenu();
    }
    // One victory, one defeat and one cancelled battle.
    EXPECT_EQ(Progress().Battles.StartedLevelsCount, 3);
}

TEST_F(BattleFlowTest, NoChampionCardSkillOrMonsterOutlivesItsBattle) {
    // Loads the game's own buffs and cards over the small tables of the fixture, so that the cards
    // applied below are those of real play.
    data::ConfigsLoader::Load(Get<BuffsConfig>());
    data::ConfigsLoader::Load(Get<BattleCardsConfig>());
    const std::vector<int> monsters = Get<MonstersConfig>().Data().Keys();
    // Pattern 2 now holds each monster of the table once, and level 2 uses it for its three waves.
    FillTable(Get<WavePatternsConfig>(), fmt::format("1 | 1 \n 2 | {0}", fmt::join(monsters, ",")));
    const std::vector<int> champions = Get<meta::ChampionsConfig>().Data().Keys();
    auto& applier = Get<BattleCardsApplier>();
    // Taken before the first battle, as the measure for objects left at the top of the scene
    // afterwards.
    const size_t rootsBefore = Scene::Roots().size();

    // One battle has room for a few champions, so battles are repeated until the list is through.
    // The index moves on in the inner loop, while a slot is free.
    for (size_t next = 0; next < champions.size();) {
        playtest::StartBattle(ThePlayer, 2);
        WaitFor("BattleCardsWindow");
        // Puts the first choice away without a pick, which leaves the slots free for the champions
        // under test.
        Get<IBattleCardsWindowService>().ForceHide();
        // The castle must not fall within the twelve seconds of this battle, or it would end
        // before the cancel.
        Game().GetGroup(GameMatcher::Castle).First()->ReplaceMaxHp(1e9f).ReplaceCurrentHp(1e9f);
        // Without the entity that gathers points no further choice can come up and stop the time.
        Game().GetGroup(GameMatcher::BattlePointsProgressData).First()->SetDestructed();
        ThePlayer.Wait(5);

        for (; next < champions.size() && Get<meta::ChampionBattleSlotCollectionService>().HasFreeSlots(); ++next) {
            const int id = champions[next];
            Progress().Champions.AddNew(id, meta::UnitRarity::Common);
            // Hired before its cards, since a buff needs its champion in the battle.
            applier.ApplyCard(BattleCardData::Hire(-id, id));
            for (const auto& [cardId, card] : Get<BattleCardsConfig>().Data())
                if (card.IntValue == id)
                    applier.ApplyCard(card);
        }
        // The skills are cast in the same frame, so that their effects overlap with each other and
        // with the units.
        for (const auto& [id, skill] : Get<BattleSkillsConfig>().Data()) {
            Progress().BattleSkills.AddNew(id, skill.BaseRarity);
            Get<IBattleSkillsFactory>().CastBattleSkill(id);
        }
        ThePlayer.Wait(7);

        EndBattle(BattleResult::Cancel);
        ExpectNothingLeftOfTheBattle();
        WaitForMenu();
        // A delayed spawn would show up only after the cleanup, so the world is counted once more
        // after a pause.
        ThePlayer.Wait(3);
        EXPECT_EQ(Game().GetEntities().Count(), 0) << "something was still waiting to spawn";
        EXPECT_EQ(Scene::Roots().size(), rootsBefore) << "an effect or a beam is still on the field";
    }
    EXPECT_THAT(Logs.Messages(LogLevel::Error), ::testing::IsEmpty());
}

// Two rules of the end in one battle: an empty field is no victory while monsters are still to
// come, and a victory is looked at before a defeat.
TEST_F(BattleFlowTest, TheLastWaveMustFinishSpawningAndAWinOutweighsALossInTheSameStep) {
    FillTable(Get<WavePatternsConfig>(), "1 | 1,1,1,1,1,1");
    playtest::StartBattle(ThePlayer, 1);

    // Each monster is killed as it appears, so that the field is mostly empty.
    std::set<int> spawned;
    const Subscription killing = Engine::Current().On(Phase::FixedUpdate, [&] {
        // Runs in each fixed step. A monster may be met again before it is removed, so the set
        // tells the first meeting from later ones.
        for (GameEntity& enemy : Game().GetGroup(GameMatcher::Enemy)) {
            enemy.ReplaceCurrentHp(0);
            // With the sixth new monster the castle falls too, so both conditions of the end hold
            // in the same step.
            if (spawned.insert(enemy.Id()).second && spawned.size() == 6)
                Game().GetGroup(GameMatcher::Castle).First()->ReplaceCurrentHp(0);
        }
    });
    EXPECT_EQ(playtest::PlayBattle(ThePlayer)->Result, BattleResult::Win);
    EXPECT_EQ(spawned.size(), 6);
    // Proves that the castle did fall, without which the victory above would show nothing about
    // which outcome goes first.
    EXPECT_EQ(Get<BattleLifetimeAnalyzer>().CastleCurrentHp, 0);
}

TEST_F(BattleFlowTest, AgreeingToLeaveABattleThatIsOverDoesNothing) {
    StartBattle(3);
    Choose(-1);
    // Opens the question whether to leave. It stays open while the battle is won behind it.
    ThePlayer.Tap("BackButton");
    ThePlayer.Wait(0.5f);
    // A known reward, so that paying it a second time would show in the gold.
    Get<BattleLifetimeAnalyzer>().AddRewardForMonsterKill({70, data::ResourceReward{ResourceType::Gold}});
    EndBattle(BattleResult::Win);
    // Read after the end of the battle, when the victory has been paid. From here the amount must
    // stand still.
    const int gold = Amount(ResourceType::Gold);

    ThePlayer.Tap("ConfirmButton");
    WaitFor("BattleResultWindow");
    EXPECT_EQ(Get<BattleLifetimeAnalyzer>().BattleResult, BattleResult::Win);
    EXPECT_EQ(Amount(ResourceType::Gold), gold);
    EXPECT_GE(Progress().Battles.MaxEverDeathGold, 70);

    const auto stats =
        GetBattleStats(Get<BattleLifetimeAnalyzer>(), Get<services::ISaveLoadService>(), Get<meta::ChampionService>());
    EXPECT_EQ(stats.at("new_stars_count"), "3");
    EXPECT_EQ(stats.at("is_replay"), "False");
}

TEST_F(BattleFlowTest, TheChosenSpeedSurvivesCardsAndBattles) {
    StartBattle(3);
    // The choice of the first card holds the time.
    EXPECT_EQ(Time::TimeScale(), 0);
    Choose(-1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.3f);
    ThePlayer.Tap("SpeedButton");
    EXPECT_EQ(Time::TimeScale(), 2);
    EndBattle(BattleResult::Cancel);

    StartBattle(3);
    Choose(-1);
    // The second battle starts at the speed chosen in the first, and a choice in between brings
    // back 2 and not 1.3.
    EXPECT_EQ(Time::TimeScale(), 2);
}

TEST_F(BattleFlowTest, SlotsThatWereEarnedOpenOnEnteringABattleAndTheMenu) {
    const auto& slots = Get<BattlefieldService>().Current().ChampionSlots;
    // A reference into the progress itself. Writing through it raises the level without playing,
    // so a slot can open only when a battle or the menu is entered.
    int& stage = Get<services::ISaveLoadService>().Progress().Battles.BattleLevel;
    ASSERT_TRUE(slots.at(3)->IsLocked());
    stage = 3;
    StartBattle(3);
    EXPECT_FALSE(slots.at(3)->IsLocked());
    // Level 3 is enough for the slot at index 3 but not for the one at index 4, which opens with
    // level 6 below.
    EXPECT_TRUE(slots.at(4)->IsLocked());

    stage = 6;
    Choose(-1);
    EndBattle(BattleResult::Cancel);
    WaitForMenu();
    EXPECT_FALSE(slots.at(4)->IsLocked());
}

TEST_F(BattleFlowTest, ACastIsDelayedEndsWithItsAbilitiesAndDiesWithItsBattle) {
    StartBattle(3);
    Choose(-1);
    const Group skills = Game().GetGroup(GameMatcher::BattleSkill);
    GameEntity& castle = *Game().GetGroup(GameMatcher::Castle).First();
    // Wounds the castle, so that the heal has something to restore and shows in its health.
    castle.ReplaceCurrentHp(100);

    // Card 1 casts the heal. The checks below place the start of the cast between 0.3 and about
    // 1.3 seconds after the card.
    Get<BattleCardsApplier>().ApplyCard(Get<BattleCardsConfig>()[1]);
    ThePlayer.Wait(0.3f);
    EXPECT_TRUE(skills.IsEmpty());
    ThePlayer.WaitUntil([&] { return !skills.IsEmpty(); }, "the cast", 1);
    ThePlayer.WaitUntil([&] { return skills.IsEmpty(); }, "the end of the cast", 5);
    EXPECT_GT(castle.CurrentHp(), 100);

    // The battle ends with the cast still pending. The second of waiting gives a late one the time
    // to appear in the world that was emptied.
    Get<BattleCardsApplier>().ApplyCard(Get<BattleCardsConfig>()[1]);
    EndBattle(BattleResult::Win);
    ThePlayer.Wait(1);
    EXPECT_EQ(Game().GetEntities().Count(), 0);
}

TEST_F(BattleFlowTest, PointsForTwoLevelsAskForTwoChoicesAndKeepTheOverflow) {
    StartBattle(3);
    Choose(-1);

    // No other monster dies in this test, so the points set below are not added to.
    ThePlayer.WaitUntil([] { return !Get<BattleLifetimeAnalyzer>().DefeatedEnemies().empty(); }, "the only kill");

    // A reference into the living component, so it shows the new level and points without being
    // fetched again.
    BattlePointsProgressData& progress =
        Game().GetGroup(GameMatcher::BattlePointsProgressData).First()->BattlePointsProgressData();
    const auto& points = Get<BattlePointsProgressFactory>();
    // If the first two levels asked for 10 and 20 points, this would be 31: less 10 for level 2,
    // less 20 for level 3, with 1 left over.
    progress.CurrentPoints = points.GetMaxPoints(1) + points.GetMaxPoints(2) + 1;
    WaitFor("BattleCardsWindow");
    EXPECT_EQ(progress.CurrentLevel, 3);
    EXPECT_EQ(progress.CurrentPoints, 1);
    EXPECT_EQ(progress.MaxPoints, points.GetMaxPoints(3));

    // The first of the two choices. A window that asked once for both levels would let the time
    // run again here.
    Choose(-2);
    EXPECT_EQ(Time::TimeScale(), 0) << "one more choice is due";
    Choose(Offer().at(0));
    EXPECT_GT(Time::TimeScale(), 0);
}

TEST_F(BattleFlowTest, NewMonstersAreIntroducedOneAfterAnother) {
    StartBattle(3);
    Choose(-1);
    // Pushed while the first monster's pop-up is up, so it has to queue.
    Get<BattleNewMonsterInfoService>().Push(
        {"Second", "Hot", "Enemies/Imp", {{EffectGroup::Ice, 1.25f}, {EffectGroup::Fire, 0}}});
    EXPECT_FALSE(ThePlayer.Sees("Second"));

    ThePlayer.Tap("BattleNewMonsterInfo/CloseButton");
    WaitForText("Second");
    // The texts come from the factors of the damage taken: 1.25 is a quarter more, and 0 is none
    // at all.
    EXPECT_TRUE(ThePlayer.Sees("+25%"));
    EXPECT_TRUE(ThePlayer.Sees("Immune"));
    // Left alone, the pop-up goes away by itself within this time.
    ThePlayer.Wait(7);
    EXPECT_FALSE(ThePlayer.Sees("Second"));
}

/// Where on the screen each drawn part of the tree under `root` is (only its texts, if asked), and what it is.
std::vector<std::pair<Rect, std::string>> DrawnAreasUnder(const std::vector<DrawItem>& items, const SceneObject& root,
                                                          bool textsOnly = false) {
    std::vector<std::pair<Rect, std::string>> areas;
    for (const DrawItem& item : items) {
        // Items that draw nothing or are fully transparent cover nothing. For texts the cast picks
        // out the labels.
        const bool isShown = item.Drawn && item.Alpha > 0 && (!textsOnly || dynamic_cast<const Label*>(item.Drawn));
        // The plane of the item's own view carries its local rectangle to the screen, so parts
        // seen by different cameras can be compared.
        if (isShown && item.Object->IsChildOf(root))
            areas.emplace_back(item.View.PlaneOf(*item.Object).Bounds(item.Object->LocalRect()), item.Object->Path());
    }
    return areas;
}

TEST_F(BattleFlowTest, TheNewMonsterPopUpLeavesTheLabelsOfTheLockedSlotsInSightAtEitherSize) {
    StartBattle(3);
    Choose(-1);
    // A wide and a tall screen, 9:16 and 9:19.5, between which the layout shifts the pop-up
    // against the battlefield.
    for (const Vector2& size : {Vector2(540, 960), Vector2(1080, 2340)}) {
        Screen::SetSize(size);
        Get<BattleNewMonsterInfoService>().Push({"Second", "Hot", "Enemies/Imp", {{EffectGroup::Ice, 1.25f}}});
        WaitForText("Second");
        // Measures the pop-up at rest, after it has come in.
        ThePlayer.Wait(1);

        std::vector<DrawItem> items;
        // The slots belong to the world and the pop-up to the interface, so what both draw goes
        // into one list.
        for (const Camera* camera : CollectCameras())
            std::ranges::move(CollectWorld(*camera), std::back_inserter(items));
        std::ranges::move(CollectInterface(), std::back_inserter(items));
        std::vector<std::pair<Rect, std::string>> labels;
        for (const BaseSlot* slot : Scene::FindAll<BaseSlot>()) {
            if (slot->IsLocked())
                std::ranges::move(DrawnAreasUnder(items, slot->Object(), true), std::back_inserter(labels));
        }
        ASSERT_FALSE(labels.empty()) << "a locked slot says when it opens";
        const SceneObject& popUp = Scene::FindFirst<BattleNewMonsterInfoView>()->Object();
        for (const auto& [part, partName] : DrawnAreasUnder(items, popUp)) {
            for (const auto& [label, labelName] : labels) {
                // Two rectangles overlap if they do so on both axes. The comparisons are strict,
                // so areas that just touch, such as one ending at 100 where the other starts, do
                // not count.
                const bool overlaps = part.Min.x < label.Max.x && label.Min.x < part.Max.x &&
                                      part.Min.y < label.Max.y && label.Min.y < part.Max.y;
                EXPECT_FALSE(overlaps) << partName << " covers " << labelName << " at " << size.x;
            }
        }
        ThePlayer.Tap("BattleNewMonsterInfo/CloseButton");
        ThePlayer.Wait(1);
    }
}

TEST_F(BattleFlowTest, DoublingPaysOnceAndOnlyForAnAttemptThatWasSpent) {
    SetConstants({{"battle_extra_reward_unlock", ""}});
    Progress().Ads.AddNoAds(1, Time::UtcNow());
    const auto setAttempts = [](int count) {
        Get<data::ResourceService>().AddResource(ResourceType::X2VictoryAttempt,
                                                 count - Amount(ResourceType::X2VictoryAttempt),
                                                 services::SaveReason::X2VictoryRewards);
    };

    // The attempt may be gone between the opening of the window and the tap. The first round still
    // has it, the second has lost it.
    for (const int attemptsAtTap : {1, 0}) {
        // Held at the opening in both rounds, so that the button is there to be tapped.
        setAttempts(1);
        const int gold = Amount(ResourceType::Gold);
        const int gems = Amount(ResourceType::Gem);
        int closings = 0;
        Get<IBattleResultWindowService>().Show(BattleResult::Win, 2, {{120, data::ResourceReward{ResourceType::Gold}}},
                                               [&] { ++closings; });
        // Lets the window finish opening, so that the tap beside it is not ignored merely for
        // being early.
        ThePlayer.Wait(3);
        ThePlayer.TapAt({20, 20});
        EXPECT_EQ(closings, 0) << "the background does not close a victory";

        setAttempts(attemptsAtTap);
        ThePlayer.Tap("X2Button");
        EXPECT_TRUE(ThePlayer.Find("X2Button").empty());
        // With the attempt 120 * 2 = 240 gold, without it the plain 120. The victory is paid once
        // in either case.
        EXPECT_EQ(Amount(ResourceType::Gold) - gold, 120 * (1 + attemptsAtTap));
        // The 5 gems are the extra reward that the fixture sets in its constants, and they double
        // along with the gold.
        EXPECT_EQ(Amount(ResourceType::Gem) - gems, 5 * (1 + attemptsAtTap));
        EXPECT_EQ(Amount(ResourceType::X2VictoryAttempt), 0);
        ThePlayer.Tap("ContinueButton");
        ThePlayer.Wait(1);
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(BattleFlowTest, ADefeatPaysItsKillsAndCanBeTappedAway) {
    const int gold = Amount(ResourceType::Gold);
    const int gems = Amount(ResourceType::Gem);
    int closings = 0;
    Get<IBattleResultWindowService>().Show(BattleResult::Loose, 0, {{9, data::ResourceReward{ResourceType::Gold}}},
                                           [&] { ++closings; });
    // A defeat is paid as soon as it is shown, and it brings no gems.
    EXPECT_EQ(Amount(ResourceType::Gold), gold + 9);
    EXPECT_EQ(Amount(ResourceType::Gem), gems);

    ThePlayer.Wait(0.6f);
    ThePlayer.TapAt({20, 20});
    EXPECT_EQ(closings, 1);
    // The window would also have closed by itself in this time. The callback must not run a second
    // time.
    ThePlayer.Wait(4);
    EXPECT_EQ(closings, 1);
}

TEST_F(BattleFlowTest, ATestBattleKeepsItsSpeedAndReportsOnlyItself) {
    // The first test level plays level 2 with the hire of champion 1 and card 11, the second plays
    // level 1 with the hire of champion 2.
    FillTable(Get<TestLevelsConfig>(), "1 | 2 | {} | -1,11 \n 2 | 1 | {} | -2");
    float fastest = 0;
    // Samples the speed during the fight, since nothing of it can be seen once the run returns.
    const Subscription watching = Engine::Current().On(Phase::FixedUpdate, [&] {
        if (!Game().GetGroup(GameMatcher::Champion).IsEmpty())
            fastest = std::max(fastest, Time::TimeScale());
    });

    // The seconds vary from run to run and are matched loosely, while the wave and the wording
    // must agree.
    EXPECT_THAT(
        playtest::RunTestLevel(ThePlayer, 1, 40),
        ::testing::MatchesRegex(
            "Game Result Loose: \nCastle defeat: wave 3, second [0-9]+\nFirst damage: wave 3, second [0-9]+\n"));
    EXPECT_EQ(fastest, 16);
    EXPECT_EQ(playtest::RunTestLevel(ThePlayer, 2, 8), "Game Result: Win:\n\n");

    // Real battles work again afterwards.
    StartBattle(3);
    Choose(-1);
    // Just the hire: the cards given to champion 1 in the test level are not carried over.
    EXPECT_EQ(Champion(1).CardsAppliedAmount(), 1);
}

} // namespace

} // namespace tests
