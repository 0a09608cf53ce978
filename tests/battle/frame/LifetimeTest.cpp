/*
 * Covers how entities end or come back: enemy lives and revival, expiry of booked damage, statuses
 * that lose their target, and self-destruct timers. Time advances through Step alone, and the
 * exact step counts pin the boundary on both sides.
 */
#include "battle/frame/stats/UnitStats.h"
#include "support/BattleTest.h"

namespace battle {
namespace {

using LifetimeTest = tests::BattleTest;

TEST_F(LifetimeTest, AnEnemyRevivesUntilItsLastLife) {
    // Health just above zero still counts as alive, so the first Step must not kill.
    GameEntity& enemy = NewEntity().AddCurrentHp(0.001f).AddEnemyStats(EnemyStats{.Lives = 2, .ReviveCooldown = 3});
    Step();
    EXPECT_FALSE(enemy.IsDead());

    enemy.ReplaceCurrentHp(0);
    Step();
    EXPECT_TRUE(enemy.IsDead() && enemy.IsProcessingDeath() && enemy.IsRevive());
    EXPECT_FALSE(enemy.IsWontRessurect() || enemy.IsProcessingRevive());
    EXPECT_EQ(enemy.CooldownLeft(), 3);

    // The cooldown of 3 runs out on the 24th step, which makes a step 0.125 seconds; 23 steps
    // leave it just short.
    Step(23);
    EXPECT_FALSE(enemy.IsProcessingRevive());
    Step();
    EXPECT_TRUE(enemy.IsProcessingRevive());
    EXPECT_FALSE(enemy.HasCooldown() || enemy.IsCooldownUp());

    // No health is put back by the test, and with two lives the next death is final.
    enemy.SetDead(false);
    Step();
    EXPECT_TRUE(enemy.IsWontRessurect());
}

TEST_F(LifetimeTest, BookingsThatNeverLandAreForgotten) {
    GameEntity& unit = NewEntity().AddCurrentHp(5).AddPotentialHp(0).AddLastPotentialEffectApplyTime(Time::UtcNow());
    // The booking survives 17 steps and lapses on the 18th, when PotentialHp returns to the
    // CurrentHp of 5.
    Step(17);
    EXPECT_TRUE(unit.IsPotentiallyDead());
    Step();
    EXPECT_FALSE(unit.IsPotentiallyDead());
    EXPECT_EQ(unit.PotentialHp(), 5);
}

TEST_F(LifetimeTest, StatusesEndWhenTheirTargetIsDeadOrGone) {
    const auto statusOn = [](int targetId) { return NewEntity().SetStatus().AddTargetId(targetId).Id(); };
    const int onLiving = statusOn(NewEntity().Id());
    const int onDead = statusOn(NewEntity().SetDead().Id());
    const int onNobody = statusOn(999);
    Step();
    EXPECT_TRUE(Exists(onLiving));
    EXPECT_FALSE(Exists(onDead));
    EXPECT_FALSE(Exists(onNobody));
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
