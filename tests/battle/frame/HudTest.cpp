/*
 * Runs battle steps and reads back what the HUD shows: the wave, boss and battle point bars, a
 * champion's card badge and the entity made from a tap. Each test changes components or an input
 * value, calls Step so that the systems can react, and then looks at widgets or entities. Nothing
 * is visible in the widgets before that Step.
 */
#include "battle/frame/hud/BarViews.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/cards/EvolveData.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "battle/units/enemies/SpawnData.h"
#include "support/BattleTest.h"
#include "ui/input/IInputService.h"
#include "ui/widgets/TopBarsWidget.h"

namespace battle {
namespace {

class HudTest : public tests::BattleTest {
protected:
    static ui::TopBarsWidget& Widget() { return Get<ui::ITopBarsWidgetService>().Widget(); }

    static ui::UiProgressBar& BarOf(const Ref<EntityBehaviour>& view) {
        return view->Object().RequireComponent<ui::UiProgressBar>();
    }

    // The texts follow the order in which the child labels are returned, so the ElementsAre checks
    // also fix the order of the labels.
    static std::vector<std::string> TextsOf(const Component& component) {
        std::vector<std::string> texts;
        for (const Label* label : component.Object().GetComponentsInChildren<Label>(true))
            texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(HudTest, TheWaveBarDrainsThroughTheWavesAndThenItsDelay) {
    // The extra StepSeconds makes up for the time the first Step takes off, leaving one second of
    // the four.
    GameEntity& spawner = NewEntity().SetLevelSpawner().AddCooldown(4).AddCooldownLeft(1 + StepSeconds);
    LevelSpawnData& level = spawner.AddLevelSpawnData(LevelSpawnData{1, 3}).LevelSpawnData();
    const ui::UiProgressBar& bar = BarOf(Widget().WaveBar);
    Step();
    EXPECT_EQ(bar.Current(), 0.75f);
    EXPECT_THAT(TextsOf(bar), testing::ElementsAre("Wave 1"));
    EXPECT_THAT(TextsOf(*Widget().BattleInfo), testing::ElementsAre("Stage 1", "Wave", "1/3"));

    // level refers to the component itself, so these writes reach the spawner without a Replace
    // call.
    level.CurrentWaveIndex = 3;
    spawner.RemoveCooldownLeft();
    Step(8);
    EXPECT_EQ(bar.Current(), 0);

    level.WavesCount = 1;
    Step();
    EXPECT_EQ(bar.Current(), 1) << "a level of one wave";
}

TEST_F(HudTest, TheBossBarShowsFromTheFirstBossToTheEndOfTheBattle) {
    const ui::UiProgressBar& bar = BarOf(Widget().HpBossBar);
    Step();
    EXPECT_FALSE(bar.Object().IsActiveSelf());

    GameEntity& boss = NewEntity().SetEnemy().SetEnemyBoss().AddMaxHp(500).AddCurrentHp(120.5f);
    Step();
    EXPECT_TRUE(bar.Object().IsActiveSelf());
    // The half point of 120.5 is not shown.
    EXPECT_THAT(TextsOf(bar), testing::ElementsAre("120/500"));

    boss.SetDestructed();
    Step();
    // CurrentHp still holds 120.5 here; being destructed is what makes the bar read zero.
    EXPECT_THAT(TextsOf(bar), testing::ElementsAre("0/500"));

    EndBattle();
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    EXPECT_EQ(Game.Count(), 0);
}

TEST_F(HudTest, PassingTheDrawLimitEndsTheBattlePoints) {
    GameEntity& progress = Single(GameMatcher::BattlePointsProgressData);
    progress.BattlePointsProgressData() = {3, 8, 2};
    // The id is kept because the entity is gone by the end, when the progress reference may no
    // longer be used.
    const int id = progress.Id();
    Step(2);
    EXPECT_THAT(TextsOf(*Widget().BattlePointsBar), testing::ElementsAre("3/8"));

    ++progress.BattlePointsProgressData().CurrentLevel;
    Step(2);
    EXPECT_FALSE(Widget().BattlePointsBar->Object().IsActiveSelf());
    EXPECT_FALSE(Exists(id));
}

TEST_F(HudTest, AChampionsBadgeCountsItsCardsAndLightsUpWithTheEpicOne) {
    GameEntity& champion = Hire().ReplaceCardsAppliedAmount(3);
    const CardsAppliedView& badge = champion.CardsAppliedView();
    Step();
    EXPECT_EQ(badge.Text->Text(), "3");
    EXPECT_FALSE(badge.UpgradedBackground->IsActiveSelf());

    champion.AddEvolveValue(EvolveData{.IsEvolvedCardPicked = true});
    Step();
    EXPECT_TRUE(badge.UpgradedBackground->IsActiveSelf());
}

TEST_F(HudTest, ATapOnTheFieldBecomesOneShortLivedEntity) {
    Get<ui::IInputService>().WorldPosClicked = Vector3(1, 0, 2);
    Step();
    EXPECT_EQ(Single(GameMatcher::Input).InputWorldPosition(), Vector3(1, 0, 2));
    // The first step after the tap exposes the entity, and two further steps are enough to remove
    // it.
    Step(2);
    EXPECT_EQ(Count(GameMatcher::Input), 0);
}

} // namespace
} // namespace battle
