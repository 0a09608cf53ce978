/*
 * Exercises summon options from table row to drawn rewards: multipliers come out of saved bags,
 * options appear and vanish with purchases, pools of units are inherited or widened, and faulty
 * rows are refused. Tests write rows into one shared table and work either with a service built
 * over it or with the table, generator and validators directly. The service, the resources and the
 * generator share the same fake progress, so a test can alter the saves and see the effect in the
 * next call. Rows have to be filled in before an option is looked up by its id.
 */
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/resources/ResourceService.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/summons/SummonsService.h"
#include "meta/collection/units/UnitRewardsConfigValidator.h"
#include "meta/progression/battlepass/BattlePassStepsConfig.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "meta/progression/roadmap/RoadMapStepsConfig.h"
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "meta/shop/recharge/RechargesConfig.h"
#include "support/EngineTest.h"
#include "support/FakeProgress.h"
#include "support/Tables.h"

namespace tests {
namespace {

using namespace meta;

class SummonsTest : public EngineTest {
protected:
    // Fills the fixture's own table and builds the service over it. The service reads that very
    // table, which is why tests can compare the options it shows with addresses such as
    // &Table["parent"]. Tests that need just the parsed rows ignore the result.
    SummonsService Use(std::string_view rows) {
        FillTable(Table, rows);
        return SummonsService(Progress.Saves, Generator, Table, Resources);
    }

    // Drops the units and keeps the quantities in draw order, so that a test of multipliers does
    // not depend on which unit was picked.
    static std::vector<int> Quantities(const data::RewardList& rewards) {
        std::vector<int> quantities;
        for (const data::RewardData& reward : rewards)
            quantities.push_back(reward.Quantity);
        return quantities;
    }

    // Has to stay the first member: Resources and Generator are constructed from its saves and
    // clock, and members are initialised in the order they are declared.
    FakeProgress Progress;
    data::ResourceService Resources{Progress.Saves, Progress.Clock};
    SummonRewardsGenerator Generator{Progress.Saves};
    SummonsConfig Table;
};

TEST_F(SummonsTest, EveryBagGivesExactlyItsWeightsAndHoldsBackALimitedMultiplier) {
    // The weights 1:6,2:3,5:1 make a bag of 6 + 3 + 1 = 10 multipliers, and the limit 5:4 keeps
    // the 5 out of the first four draws of a bag.
    auto summons =
        Use("a | Free | 1 | 1:6,2:3,5:1 | 5:4 | Bg |  | 0 | 4 | Champion:1 | PoolOnly | 0 | MinBattleLevel:1");

    // Purchases of four straddle the bags of ten.
    std::vector<int> draws;
    for (int purchase = 0; purchase < 50; ++purchase)
        std::ranges::copy(Quantities(summons.GenerateRewards(Table["a"])), std::back_inserter(draws));

    // 50 purchases of 4 draws make 200, which is exactly 20 bags, so the loop below ends on a
    // bag's edge.
    ASSERT_EQ(draws.size(), 200u);
    for (auto bag = draws.begin(); bag != draws.end(); bag += 10) {
        // Has to come before the sort, which destroys the order of the draws.
        EXPECT_EQ(std::count(bag, bag + 4, 5), 0);
        std::sort(bag, bag + 10);
        EXPECT_EQ(std::vector(bag, bag + 10), (std::vector{1, 1, 1, 1, 1, 1, 2, 2, 2, 5}));
    }
}

TEST_F(SummonsTest, EachPoolGetsEveryMultiplierWithTheGuaranteedOneLast) {
    auto summons =
        Use("a | Free | 2 | 1:9 |  | Bg |  | 5 | 3 | Champion:1,BattleSkill:2 | PoolOnly | 0 | MinBattleLevel:1");

    const data::RewardList rewards = summons.GenerateRewards(Table["a"]);

    // Three multipliers are due: two come from the bag as 1 and the guaranteed 5 closes the row.
    // With a base quantity of 2 they give 2, 2 and 10, and the second pool repeats the same three.
    EXPECT_EQ(Quantities(rewards), (std::vector{2, 2, 10, 2, 2, 10}));
    EXPECT_EQ(rewards.at(2), (data::RewardData{10, data::ChampionReward{1}}));
    EXPECT_EQ(rewards.at(3), (data::RewardData{2, data::BattleSkillReward{2}}));
    // 9 - 2 = 7: the guaranteed multiplier is not taken from the bag, and the second pool reuses
    // the draws of the first instead of extracting its own.
    EXPECT_EQ(Progress.Saves.Requests.back(), "Summon: Extract 2 item(s) from summon bag 'a'. Final bag size: 7");
}

TEST_F(SummonsTest, ABagSavedUnderOtherMultipliersIsReplaced) {
    auto summons = Use("a | Free | 1 | 1:6,5:1 | 5:4 | Bg |  | 0 | 2 | Champion:1 | PoolOnly | 0 | MinBattleLevel:1");
    // The saved bag holds a multiplier of 3, which the row does not have. In the new bag the limit
    // 5:4 holds back the 5 for four draws, so the two draws are certain to be 1.
    Progress->Summons.SetBag("a", {{{3, 7}}});

    EXPECT_EQ(Quantities(summons.GenerateRewards(Table["a"])), (std::vector{1, 1}));
}

TEST_F(SummonsTest, AnOptionIsWithdrawnByItsOwnPurchasesOrByItsParents) {
    // The number before MinBattleLevel is the purchase limit: 3 for the parent, 1 and 2 for its
    // options. The last row asks for battle level 9 and stays out of the lists below.
    auto summons = Use(R"(
        parent | Gem:5  | 1 | 1:1 |  | Bg |        | 0 | 1 | Champion:1 | PoolOnly | 3 | MinBattleLevel:1
        first  | Real:5 | 1 | 1:1 |  | Bg | parent | 0 | 1 | Champion:1 | PoolOnly | 1 | MinBattleLevel:1
        second | Free   | 1 | 1:1 |  | Bg | parent | 0 | 1 | Champion:1 | PoolOnly | 2 | MinBattleLevel:1
        later  | Gem:1  | 1 | 1:1 |  | Bg |        | 0 | 1 | Champion:1 | PoolOnly | 0 | MinBattleLevel:9)");
    using Shown = std::vector<const SummonData*>;

    summons.SetSummonBought(Table["first"]);
    EXPECT_EQ(summons.GetSummonsToShow(), (Shown{&Table["parent"], &Table["second"]}));

    Progress->Resources.InitializeResource(data::ResourceType::Gem, 4);
    // The parent costs 5 gems and 4 are held. Neither the free option on show nor the hidden one
    // for 1 gem counts as something to buy.
    EXPECT_FALSE(summons.HasSummonToBuy());
    Resources.AddResource(data::ResourceType::Gem, 1, services::SaveReason::Summon);
    EXPECT_TRUE(summons.HasSummonToBuy());

    summons.SetSummonBought(Table["parent"]);
    summons.SetSummonBought(Table["parent"]);
    // Two purchases of the parent use up the limit of 2 on "second", which was never bought
    // itself. The one purchase of "first" does not count towards the parent, or its limit of 3
    // would be reached here.
    EXPECT_EQ(summons.GetSummonsToShow(), Shown{&Table["parent"]});
    summons.SetSummonBought(Table["parent"]);
    EXPECT_TRUE(summons.GetSummonsToShow().empty());
}

TEST_F(SummonsTest, AnOptionWithoutPoolsDrawsFromItsParents) {
    Use(R"(
        parent | Gem:5 | 1 | 1:1 |  | Bg |        | 0 | 1 | Champion:1:2,BattleSkill:3 | PoolOnly | 0 | MinBattleLevel:1
        option | Gem:9 | 1 | 1:1 |  | Bg | parent | 0 | 3 |                            | PoolOnly | 0 | MinBattleLevel:1
        own    | Gem:9 | 1 | 1:1 |  | Bg | parent | 0 | 3 | Champion:4                 | PoolOnly | 0 | MinBattleLevel:1)");
    const auto pools = [&](const std::string& uid) {
        std::vector<std::pair<UnitType, std::vector<int>>> pools;
        for (const SummonUnitsData& pool : Table[uid].UnitsData)
            pools.emplace_back(pool.Type, pool.Ids);
        return pools;
    };

    EXPECT_EQ(pools("option"), pools("parent"));
    // An option with units of its own keeps just those; the parent's are not merged in.
    EXPECT_EQ(pools("own"), (decltype(pools("own")){{UnitType::Champion, {4}}}));

    const auto row = [](std::string_view parent) {
        return fmt::format("a | Free | 1 | 1:1 |  | Bg | {0} | 0 | 1 |  | PoolOnly | 0 | MinBattleLevel:1", parent);
    };
    // No parent, an unknown parent and the option itself as parent end in the same error, so a
    // self-reference must not loop. The message counts cells from one, which makes the units the
    // tenth.
    for (const std::string_view parent : {"", "missing", "a"})
        EXPECT_FAILS_WITH(Use(row(parent)), "The summon 'a' has no units: its cell '10' is empty, and it has no parent "
                                            "that has some (table 'SummonsConfig')")
            << parent;
}

TEST_F(SummonsTest, AWidenedPoolAddsTheOwnedUnitsOnce) {
    Progress->Champions.AddNew(1, UnitRarity::Common);
    Progress->Champions.AddNew(4, UnitRarity::Common);

    // The pool's ids come first and the owned ones follow. Champion 4 is in both and is listed
    // once.
    EXPECT_EQ(Generator.GetPossibleUnitIds({UnitType::Champion, {4}}, SummonOptionType::PoolOrInCollection),
              (std::vector{4, 1}));
    EXPECT_EQ(Generator.GetPossibleUnitIds({UnitType::Champion, {4}}, SummonOptionType::PoolOnly), std::vector{4});
    // Turrets cannot be widened by what is owned; asking for it throws instead of falling back to
    // the pool.
    EXPECT_ANY_THROW(Generator.GetPossibleUnitIds({UnitType::Turret, {1}}, SummonOptionType::PoolOrInCollection));
}

TEST_F(SummonsTest, FaultyBagsAreRefused) {
    // The argument supplies two cells, the weights and the draw limits, together with the bar
    // between them.
    const auto row = [](std::string_view bag) {
        return fmt::format("a | Free | 1 | {0} | Bg |  | 0 | 1 | Champion:1 | PoolOnly | 0 | MinBattleLevel:1", bag);
    };
    // A negative or zero weight already fails while the table is being filled.
    EXPECT_ANY_THROW(Use(row("1:3,2:-1 | ")));
    EXPECT_ANY_THROW(Use(row("1:0 | ")));

    // These rows can be parsed and are refused by the validator. Both orders are strict, as equal
    // weights 3 and 3 and equal limits 4 and 4 fail too. In the last bag of ten, a limit of 9 is
    // already too high.
    const std::pair<const char*, const char*> cases[] = {
        {"2:5,1:3 | ", "a Weights keys: must be ascending, but got '2' >= '1'"},
        {"1:3,2:3 | ", "a Weights values: must be descending, but got '3' <= '3'"},
        {"1:9,2:3,5:1 | 2:4,5:4", "a DrawLimits values: must be ascending"},
        {"1:6,2:3,5:1 | 5:9", "a: draw limit '5:9' must be lower than '9'"},
    };
    for (const auto& [bag, message] : cases) {
        // A new capture for each case, so that a message logged for an earlier one cannot satisfy
        // this one.
        const LogCapture logs;
        Use(row(bag));
        EXPECT_ANY_THROW(SummonsConfigValidator(Table).Validate()) << bag;
        EXPECT_TRUE(logs.Contains(message)) << bag;
    }
}

TEST_F(SummonsTest, TheValidatorsNameTheUnitsThatSummonsAndRewardsGiveAndTheTablesLack) {
    UseLevelTables("n1 | 1 | 1");
    // A pool is written as a type followed by ids: this one offers champions 1 and 3, and the
    // table below has just champion 1.
    Use("a | Free | 1 | 1:6 | | Bg |  | 0 | 1 | Champion:1:3 | PoolOnly | 0 | MinBattleLevel:1");
    auto champions = MakeTable<ChampionsConfig>(
        R"(1 | Wren | Wren | Wren | Wren | n1 | 1 | zap | Common | {"StatType":"ChampionStats"})");
    auto skills =
        MakeTable<battle::BattleSkillsConfig>("1 | A | Meteor | Meteor | meteor | n1 | Common | 2 | 2 | Damage");
    auto turrets = MakeTable<battle::TurretsConfig>("1 | Coil | Coil | Coil | 1 | Coil | n1 | zap | 3");
    // A reward is written as type, quantity and id, so Champion:5:9 is five of champion 9.
    // Champion 9 and skill 2 are missing, while champion 1 and skill 1 exist and must stay out of
    // the report.
    auto chests = MakeTable<ChestsConfig>("1 | Daily | 10 | Champion:5:1,Champion:5:9,BattleSkill:1:2,BattleSkill:1:1");
    auto pass = MakeTable<BattlePassStepsConfig>("");
    auto roadMap = MakeTable<RoadMapStepsConfig>("");
    auto quests = MakeTable<QuestsConfig>("");
    auto inApps = MakeTable<InAppLotsConfig>("");
    auto bankLots = MakeTable<BankLotsConfig>("");
    auto dailyLots = MakeTable<DailyLotsConfig>("");
    auto offerLots = MakeTable<OfferLotsConfig>("");
    auto recharges = MakeTable<RechargesConfig>("");
    auto days = MakeTable<DailyRewardsConfig>("");
    // Starts after the tables are filled, so what is captured comes from the validator.
    const LogCapture logs;

    EXPECT_ANY_THROW(UnitRewardsConfigValidator(champions, skills, turrets, Table, pass, roadMap, quests, chests,
                                                inApps, bankLots, dailyLots, offerLots, recharges, days)
                         .Validate());
    // One error carries the whole report, grouped by source table and then by the table that lacks
    // the unit.
    EXPECT_THAT(logs.Messages(LogLevel::Error),
                testing::ElementsAre("[GD] UnitRewardsConfigValidator failed:\n"
                                     "Has in Summons config, but missed in Champions config: 1\n"
                                     " - summon Id: a, UnitsData: Champion:3\n"
                                     "Has in Chests config, but missed in Champions config: 1\n"
                                     " - chest Id: 1, Rewards: Champion:5:9\n"
                                     "Has in Chests config, but missed in BattleSkills config: 1\n"
                                     " - chest Id: 1, Rewards: BattleSkill:1:2\n"));
}

} // namespace
} // namespace tests
