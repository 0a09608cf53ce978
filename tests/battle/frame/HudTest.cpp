#include "battle/frame/hud/BarViews.h"
#include "battle/frame/hud/UIFeature.h"
#include "battle/frame/lifetime/ProcessDestructedFeature.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/points/BattlePointsProgressData.h"
#include "battle/units/enemies/SpawnData.h"
#include "data/constants/CommonConstantsConfig.h"
#include "engine/assets/Resources.h"
#include "support/BattleTest.h"
#include "ui/widgets/TopBarsWidget.h"

namespace battle {
namespace {

class HudTest : public tests::BattleTest, public ui::ITopBarsWidgetService {
protected:
    HudTest() {
        tests::UseRealTexts();
        tests::UseLevelTables("draws | 4 | 2");
        Fill<data::CommonConstantsConfig>("wave_bar_delay | 1\nbattle_points_limit_partlinear | draws");
        Get<BattleLifetimeAnalyzer>().RegisterBattleStart(4);
        DiWrapper::Resolver().AddResolved<ui::ITopBarsWidgetService>(static_cast<ui::ITopBarsWidgetService&>(*this));
        RunEachStep<ProcessDestructedFeature>();
        RunEachFrame<UIFeature>();
    }

    ui::TopBarsWidget& Widget() const override { return *_widget; }
    void Init() override {}

    static ui::UiProgressBar& BarOf(const Ref<EntityBehaviour>& view) {
        return view->Object().RequireComponent<ui::UiProgressBar>();
    }

    static std::vector<std::string> TextsOf(const Component& component) {
        std::vector<std::string> texts;
        for (const Label* label : component.Object().GetComponentsInChildren<Label>(true))
            texts.push_back(label->Text());
        return texts;
    }

private:
    Ref<ui::TopBarsWidget> _widget =
        Resources::LoadTemplate("Widgets/TopBarsWidget").Clone(nullptr).RequireComponent<ui::TopBarsWidget>();
};

TEST_F(HudTest, TheWaveBarDrainsThroughTheWavesAndThenItsDelay) {
    GameEntity& spawner = NewEntity().SetLevelSpawner().AddCooldown(4).AddCooldownLeft(1);
    LevelSpawnData& level = spawner.AddLevelSpawnData(LevelSpawnData{1, 3}).LevelSpawnData();
    const ui::UiProgressBar& bar = BarOf(Widget().WaveBar);
    Step();
    EXPECT_EQ(bar.Current(), 0.75f);
    EXPECT_THAT(TextsOf(bar), testing::ElementsAre("Wave 4"));
    EXPECT_THAT(TextsOf(*Widget().BattleInfo), testing::ElementsAre("Stage 4", "Wave", "1/3"));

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

    NewEntity().SetEnemy().SetEnemyBoss().AddMaxHp(500).AddCurrentHp(120.5f);
    Step();
    EXPECT_TRUE(bar.Object().IsActiveSelf());
    EXPECT_THAT(TextsOf(bar), testing::ElementsAre("120/500"));

    for (GameEntity& entity : Game.GetEntities())
        entity.SetDestructed();
    Step();
    EXPECT_FALSE(bar.Object().IsActiveSelf());
    EXPECT_EQ(Game.Count(), 0);
}

TEST_F(HudTest, PassingTheDrawLimitEndsTheBattlePoints) {
    GameEntity& progress = NewEntity().AddBattlePointsProgressData(BattlePointsProgressData{3, 8, 2});
    const int id = progress.Id();
    Step(2);
    EXPECT_THAT(TextsOf(*Widget().BattlePointsBar), testing::ElementsAre("3/8"));

    ++progress.BattlePointsProgressData().CurrentLevel;
    Step(2);
    EXPECT_FALSE(Widget().BattlePointsBar->Object().IsActiveSelf());
    EXPECT_FALSE(Exists(id));
}

} // namespace
} // namespace battle
