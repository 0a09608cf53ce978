/*
 * Checks the road map from its table to its window: how steps are grouped and share a progress
 * bar, how a reached step is claimed, and when the compact row accepts a tap. The table test needs
 * no running game, while the others boot one and click real buttons.
 */
#include "data/resources/ResourceService.h"
#include "engine/assets/Resources.h"
#include "meta/progression/roadmap/RoadMapSmallItem.h"
#include "meta/progression/roadmap/RoadmapWindowPresenter.h"
#include "playtest/driver/Saves.h"
#include "playtest/driver/Windows.h"
#include "services/progress/PlayerProgress.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace tests {
namespace {

using namespace meta;
using playtest::Player;

TEST(RoadMapSteps, AreGroupedByRoadMapAndShareTheBarBetweenThem) {
    const auto config = MakeTable<RoadMapStepsConfig>(R"(
        1 | 0 | 1  | Resource:1:Gold | {"UnitsInSummon":{"Champion":[4,2]},"Feature":"City"}
        2 | 1 | 5  | Resource:2:Gold
        3 | 0 | 5  | Resource:3:Gold
        4 | 0 | 11 | Resource:4:Gold)");
    const RoadMapSteps steps = config.GetSteps(0).Values();

    // Steps are keyed by their level, and row 2 is absent because it belongs to road map 1.
    EXPECT_EQ(config.GetSteps(0).Keys(), (std::vector{1, 5, 11}));
    EXPECT_EQ(steps[0].VisualData.value().UnitsInSummon.at(UnitType::Champion), (std::vector{4, 2}));
    // Neighbouring steps meet halfway between their levels: (1 + 5) / 2 = 3 and (5 + 11) / 2 = 8.
    // The first part starts at 0 and the last ends at its own level, 11.
    EXPECT_EQ(CoreRoadmapStepsCollectionPresenter::GetMinMaxProgress(steps, 0), std::pair(0, 5));
    EXPECT_EQ(CoreRoadmapStepsCollectionPresenter::GetMinMaxProgress(steps, 1), std::pair(3, 8));
    EXPECT_EQ(CoreRoadmapStepsCollectionPresenter::GetMinMaxProgress(steps, 2), std::pair(8, 11));
    // An unknown road map throws, and so does a level used twice within one road map.
    EXPECT_ANY_THROW(config.GetSteps(2));
    EXPECT_ANY_THROW(MakeTable<RoadMapStepsConfig>("1 | 0 | 1 | Resource:1:Gold\n2 | 0 | 1 | Resource:1:Gold"));
}

using RoadmapTest = GameTest;

TEST_F(RoadmapTest, OpensAtTheFirstUnclaimedStepAndIsCompletedByItsLastClaim) {
    StoreProgress(playtest::PreparedSave("mid-game"));
    Boot();
    playtest::ReachMainWindow(ThePlayer);
    auto& roadmap = Get<IRoadmapWindowService>();
    // Leaves level 13 as the one unclaimed step. It cannot be claimed until the battle level below
    // reaches it.
    for (const int level : Get<RoadMapStepsConfig>().GetSteps(0).Keys()) {
        if (level != 13)
            Progress().RoadMaps.AddClaimedStep(0, level);
    }
    EXPECT_FALSE(roadmap.HasRewardsToClaim());
    Progress().Battles.BattleLevel = 13;
    EXPECT_TRUE(roadmap.HasRewardsToClaim());
    EXPECT_FALSE(roadmap.AllRewardsClaimed());

    roadmap.Show();
    playtest::WaitForWindow(ThePlayer, "RoadmapWindow", 10);
    const auto buttons = Player::Find("RoadmapWindow/ClaimButton");
    ASSERT_EQ(buttons.size(), 1u);
    // The button must be within reach on opening, so the window has to start at this step.
    EXPECT_TRUE(Player::PointOn(*buttons[0]));

    int payments = 0;
    // Counts gold payments and not amounts, so that a double click paying twice would show as 2.
    const Subscription gold = Get<data::ResourceService>().ResourceChanged.Subscribe(
        [&](data::ResourceType type, int, int) { payments += type == data::ResourceType::Gold; });
    buttons[0]->RequireComponent<ui::ButtonListener>().OnPointerClick({});
    buttons[0]->RequireComponent<ui::ButtonListener>().OnPointerClick({});
    EXPECT_EQ(payments, 1);
    EXPECT_TRUE(roadmap.AllRewardsClaimed());
    EXPECT_TRUE(Progress().RoadMaps.IsRoadMapCompleted(0));
}

TEST_F(RoadmapTest, TheCompactStepTakesATapOnlyWhileItIsReady) {
    using enum ui::RewardState;
    Boot();
    SceneObject& row = Resources::LoadTemplate("Prefabs/RoadMapSmallItem").Clone(playtest::TopWindow());
    int claims = 0;
    RoadmapItemModel model;
    model.OnClaimButtonClicked = [&](int) { ++claims; };
    // The same row is set up anew for each state. The count runs on: the locked tap adds nothing,
    // the ready one makes it 1, and the claimed one leaves it there.
    for (const auto& [state, expected] : {std::pair{Locked, 0}, {ReadyToClaim, 1}, {Claimed, 1}}) {
        model.State = state;
        row.RequireComponent<RoadMapSmallItem>().Setup(model);
        ThePlayer.Wait(1);
        Player::Find("RoadMapSmallItem/ClaimButton").at(0)->RequireComponent<ui::ButtonListener>().OnPointerClick({});
        EXPECT_EQ(claims, expected);
    }
}

} // namespace
} // namespace tests
