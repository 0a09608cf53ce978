/*
 * Checks rewards from their text form to their effect on the player's progress, and the weighted
 * bag used for draws. A list is parsed, the claimer replaces random entries with concrete ones
 * drawn from what the player may get, and the applier passes each to the service that owns that
 * kind of reward. The services share one progress, and its recorded save requests show how often a
 * claim is saved. The tables are kept tiny so that a random draw has a single possible result.
 */
#include "battle/session/skills/BattleSkillsConfig.h"
#include "data/bags/WeightBag.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/rewards/ApplyRewardService.h"
#include "data/rewards/RewardClaimer.h"
#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/runes/RuneStoneRewardGenerator.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/collection/slots/SlotsConfig.h"
#include "meta/progression/rewards/RandomRewardGenerator.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

namespace data {
namespace {

using ::testing::ElementsAre;

RewardList List(std::string_view text) {
    return RewardFactory::CreateRewardList(text);
}

class RewardsTest : public tests::EngineTest {
protected:
    RewardsTest() {
        tests::UseLevelTables("t | 1,2,3,4 | 0.1,0.2,0.3,0.4");
        tests::FillTable(Constants, "default_champions | 1 \n default_battle_skills | 1");
        // Two champion slots can be used and the third stays locked, so the squad is full after
        // two champions. There is one slot for a skill.
        tests::FillTable(Slots, R"(ChampionSquad | 0 |
                                   ChampionSquad | 1 |
                                   ChampionSquad | 2 | AlwaysLocked:1
                                   BattleSkill   | 0 |)");
        tests::FillTable(ChampionRows, R"(1 | a | a | a | a | t | 1 | a | Common | {}
                                          2 | b | b | b | b | t | 1 | b | Rare   | {}
                                          3 | c | c | c | c | t | 1 | c | Epic   | {})");
        tests::FillTable(SkillRows, "1 | a | a | a | a | t | Common | 1 | 1 | " + EnumName(meta::CharacteristicType{}));
        // Buff 5 has a weight only in the third place and buff 9 is locked, so a random stone can
        // only be one for slot 3 with buff 5.
        tests::FillTable(Buffs, R"(5 | Speed | All | t | 0,0,1,0,0 | #a |
                                   9 | MaxHp | All | t | 1,1,1,1,1 | #b | AlwaysLocked:1)");
        // The tables must be filled by now, since the default champion is looked up in them. It
        // takes the first squad slot. The requests made by this setup are cleared so that tests
        // see only their own.
        Progress->Resources.InitializeResource(ResourceType::Gold, 0);
        Runes.InitRuneStones();
        Champions.TryInitDefaultChampions();
        Progress.Saves.Requests.clear();
    }

    RewardList Claim(std::string_view text) { return Claimer.ClaimOnly(List(text), services::SaveReason::Summon); }

    tests::FakeProgress Progress;
    CommonConstantsConfig Constants;
    meta::SlotsConfig Slots;
    meta::ChampionsConfig ChampionRows;
    battle::BattleSkillsConfig SkillRows;
    meta::RuneStoneBuffsConfig Buffs;

    ResourceService Wallet{Progress.Saves, Progress.Clock};
    meta::ChampionService Champions{ChampionRows, Constants, Slots, Progress.Saves};
    meta::BattleSkillService Skills{SkillRows, Constants, Progress.Saves, Slots};
    meta::RuneStonesService Runes{Progress.Saves, Buffs};
    meta::RuneStoneRewardGenerator RuneGenerator{Buffs};
    meta::RandomRewardGenerator Generator{Champions, Skills, RuneGenerator};
    ApplyRewardService Applier{Wallet, Progress.Saves, Champions, Skills, Progress.Clock, Runes};
    RewardClaimer Claimer{Applier, Generator};
};

TEST_F(RewardsTest, SurviveASaveUnlessTheyAreRandomUnits) {
    // Parsing does not consult the tables, so ids without a row, such as champion 12, survive as
    // well. A random rune stone can be saved, unlike a random champion.
    for (const RewardData& reward : List("Resource:9:Gem,Champion:5:12,BattleSkill:1:2,Custom:7:NoAds,"
                                         "RuneStone:1:3:Rare:5|9,RandomRuneStone:2:Epic"))
        EXPECT_EQ(RewardFactory::CreateReward(reward.GetSave()), reward) << reward.ToString();
    EXPECT_FAILS_WITH(List("RandomChampion:1:InCollection")[0].GetSave(),
                      "Can't save RandomChampionReward - it's actually random");
    // A rune stone save without buffs is refused when it is read.
    EXPECT_FAILS_WITH(RewardFactory::CreateReward(RewardSave{RewardType::RuneStone}), "has no buffs");
}

TEST_F(RewardsTest, MergeBySignatureInOrderOfFirstAppearance) {
    // Champion 1 appears with 1 and 4 and becomes a single entry of 5 in the first place. The same
    // id under another type, as with skill 1, stays separate.
    EXPECT_EQ(
        RewardUtils::MergeRewards(List("Champion:1:1,Resource:100:Gold,Champion:1:2,BattleSkill:1:1,Champion:4:1")),
        List("Champion:5:1,Resource:100:Gold,Champion:1:2,BattleSkill:1:1"));
}

TEST_F(RewardsTest, RandomOnesAreDrawnFromWhatThePlayerHas) {
    // Champion 1 is the only one owned, so it gets all ten. No skill is owned yet, so that entry
    // yields nothing and vanishes from the result. Two stones come back as two entries, but the
    // collection keeps them under one key with a quantity of 2.
    EXPECT_EQ(Claim("RandomChampion:10:InCollection,RandomBattleSkill:1:InCollection,RandomRuneStone:2:Epic"),
              List("Champion:10:1,RuneStone:1:3:Epic:5,RuneStone:1:3:Epic:5"));
    EXPECT_EQ(Progress->Champions.Souls().at(1), 10);
    EXPECT_EQ(Progress->RuneStones.Collection().at("3_Epic_5").Quantity, 2);
}

TEST_F(RewardsTest, NewUnitsJoinTheSquadWhileItHasRoom) {
    // Champion 1 already holds slot 0, so champion 2 takes slot 1 and champion 3 stays outside the
    // squad, though it is still owned.
    Claim("Champion:4:2,Champion:1:3,BattleSkill:2:1");
    EXPECT_EQ(Champions.GetRarity(3), meta::UnitRarity::Epic);
    EXPECT_EQ(Progress->Champions.GetSlotWithUnit(2), 1);
    EXPECT_FALSE(Progress->Champions.IsUnitInAnySlot(3));
    EXPECT_EQ(Progress->BattleSkills.GetUnitInSlot(0), 1);
}

TEST_F(RewardsTest, DefaultSkillsMatchTheMedianChampionOnlyOnce) {
    // A quantity of zero still adds the champion to the collection, which gives the median a
    // second champion.
    Claim("Champion:0:2");
    Progress->Champions.UpgradeLevel(2, 5);
    // The skill's row says Common, but it starts between the Common and the Rare champion, as
    // Uncommon at level 3. Emptying the slot makes the second round look like a fresh start, and
    // an owned skill must not be raised again.
    for (int start = 0; start < 2; ++start) {
        Skills.TryInitDefaultSkills(Champions);
        EXPECT_EQ(Progress->BattleSkills.BattleSkills().at(1).Level, 3);
        EXPECT_EQ(Skills.GetRarity(1), meta::UnitRarity::Uncommon);
        Progress->BattleSkills.ClearSlot(0);
    }
}

TEST_F(RewardsTest, ASlottedRuneStoneBuffsTheBattleAndBlocksItsBuffs) {
    // Buff 9 is locked, which keeps it out of random draws but not out of a stone that names it.
    Claim("RuneStone:1:3:Rare:5|9");
    Progress->RuneStones.SetToSlot(3, "3_Rare_5|9");
    ASSERT_EQ(Runes.GetBattleBuffs().size(), 2u);
    EXPECT_EQ(Runes.GetBattleBuffs()[1].Value, 0.3f);
    // Buff 9 is active in slot 3, so a stone for slot 1 with that buff conflicts. A stone for slot
    // 3 would replace the present one, so sharing both buffs is no conflict.
    EXPECT_TRUE(Runes.HasBuffsConflictWithSlots(meta::RuneSave::Create(1, meta::RuneStoneRarity::Epic, {9}, 1)));
    EXPECT_FALSE(Runes.HasBuffsConflictWithSlots(meta::RuneSave::Create(3, meta::RuneStoneRarity::Epic, {5, 9}, 1)));
}

TEST_F(RewardsTest, TimeWithoutAdvertsAddsUp) {
    // The second week is added to the end of the first, and both records of the date have to
    // agree. A number of days past the end of the calendar stops at the last date.
    Claim("Custom:7:NoAds,Custom:7:NoAds");
    EXPECT_EQ(Progress->Ads.NoAdsExpireDate, Time::UtcNow().AddDays(14));
    EXPECT_EQ(Progress->Player.NoAdsExpireDate, Time::UtcNow().AddDays(14));
    Claim("Custom:2000000000:NoAds");
    EXPECT_EQ(Progress->Ads.NoAdsExpireDate, DateTime::MaxValue());
}

TEST_F(RewardsTest, AListIsSavedOnceAndStopsAtAFailure) {
    Claim("Champion:5:1");
    // Going straight to the applier skips the step that replaces random entries, so the second one
    // fails. The 7 gold before it stays credited under its own request, the 9 after it is never
    // reached, and no request for the whole list is made.
    EXPECT_FAILS_WITH(Applier.ApplyRewards(List("Resource:7:Gold,RandomRuneStone:1:Epic,Resource:9:Gold"),
                                           services::SaveReason::Summon),
                      "Can't apply RandomRuneStone - it's actually random");
    EXPECT_THAT(Progress.Saves.Requests,
                ElementsAre("Summon: ApplyRewards: Champion x5, champId: 1", "Summon: AddResource Gold 7"));
}

using WeightBagTest = tests::EngineTest;

TEST_F(WeightBagTest, HandsOutEveryCopyOnceAndHoldsBackLimitedKeys) {
    const OrderedMap<int, int> capacities{{0, 0}, {1, 3}, {2, 2}, {5, 1}};
    WeightBag<int> bag{capacities};
    // A value just below one picks the highest key that is allowed at each draw, which makes the
    // order predictable.
    Random::SetSource([] { return 0.999; });
    std::vector<int> drawn;
    // Key 5 is held back until three copies are out. The draws are therefore 2, 2, 1, then 5 as
    // soon as it is allowed, and then the remaining 1, 1. Used-up keys stay in the saved bag with
    // a zero.
    while (bag.Size() > 0)
        drawn.push_back(
            WeightBagUtils::ExtractFromBag(bag, WeightBagUtils::GetTargetValueLimit(bag, capacities, {{5, 3}})));
    EXPECT_THAT(drawn, ElementsAre(2, 2, 1, 5, 1, 1));
    EXPECT_EQ(ToJsonText(bag), R"({"Data":{"0":0,"1":0,"2":0,"5":0}})");
    EXPECT_FAILS_WITH(WeightBagUtils::ExtractFromBag(bag, 0), "nothing left");

    // A summon that is paid for before its draw must not fail on a limit that names no key of its bag.
    const WeightBag<int> full{capacities};
    // Key 3 is not in the bag and adds nothing, while key 5 has a single copy to hold back, so the
    // result is 1.
    EXPECT_EQ(WeightBagUtils::GetTargetValueLimit(full, capacities, {{3, 4}, {5, 4}}), 1);
}

} // namespace
} // namespace data
