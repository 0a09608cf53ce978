#include "battle/frame/lifetime/LifetimeFeature.h"
#include "battle/frame/lifetime/ProcessDestructedFeature.h"
#include "battle/frame/stats/UnitStats.h"
#include "support/BattleTest.h"

namespace battle {
namespace {

class LifetimeTest : public tests::BattleTest {
protected:
    LifetimeTest() { RunEachStep<UnapplyStatusesOfDeadTargetSystem, LifetimeFeature, ProcessDestructedFeature>(); }
};

TEST_F(LifetimeTest, AnEnemyRevivesUntilItsLastLife) {
    GameEntity& enemy = NewEntity().AddCurrentHp(0.001f).AddEnemyStats(EnemyStats{.Lives = 2, .ReviveCooldown = 3});
    Step();
    EXPECT_FALSE(enemy.IsDead());

    enemy.ReplaceCurrentHp(0);
    Step();
    EXPECT_TRUE(enemy.IsDead() && enemy.IsProcessingDeath() && enemy.IsRevive());
    EXPECT_FALSE(enemy.IsWontRessurect() || enemy.IsProcessingRevive());
    EXPECT_EQ(enemy.CooldownLeft(), 3);

    enemy.SetCooldownUp();
    Step();
    EXPECT_TRUE(enemy.IsProcessingRevive());
    EXPECT_FALSE(enemy.HasCooldown() || enemy.IsCooldownUp());

    enemy.SetDead(false);
    Step();
    EXPECT_TRUE(enemy.IsWontRessurect());
}

TEST_F(LifetimeTest, BookingsThatNeverLandAreForgotten) {
    GameEntity& unit = NewEntity().AddCurrentHp(5).AddPotentialHp(0).AddLastPotentialEffectApplyTime(Time::UtcNow());
    Step(17);
    EXPECT_TRUE(unit.IsPotentiallyDead());
    Step();
    EXPECT_FALSE(unit.IsPotentiallyDead());
    EXPECT_EQ(unit.PotentialHp(), 5);
}

TEST_F(LifetimeTest, StatusesEndWhenTheirTargetIsDeadOrGone) {
    const auto statusOn = [](int targetId) { return &NewEntity().SetStatus().AddTargetId(targetId); };
    const GameEntity* onLiving = statusOn(NewEntity().Id());
    const GameEntity* onDead = statusOn(NewEntity().SetDead().Id());
    const GameEntity* onNobody = statusOn(999);
    Step();
    EXPECT_FALSE(onLiving->IsUnapplied());
    EXPECT_TRUE(onDead->IsUnapplied());
    EXPECT_TRUE(onNobody->IsUnapplied());
}

TEST_F(LifetimeTest, ATimerDestroysItsEntityTheStepAfterItRunsOut) {
    const int id = NewEntity().AddSelfDestructTimer(2 * StepSeconds).Id();
    Step(2);
    EXPECT_TRUE(Exists(id));
    Step();
    EXPECT_FALSE(Exists(id));
}

} // namespace
} // namespace battle
