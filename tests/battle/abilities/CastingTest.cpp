/*
 * Checks when abilities cast and what becomes of a cast when its caster, target or ability goes
 * away. Most tests give the champion an ability, advance the battle by a counted number of steps
 * and read the enemy's health, its potential health and the number of entities left. Damage may be
 * booked on the potential health when a cast begins, while the current health falls when the hit
 * lands, so the two differ during a wind-up or a flight. The step of 0.125 seconds and the default
 * cooldown of one second fix the expected step numbers.
 */
#include "battle/frame/views/Animators.h"
#include "battle/frame/views/ChainViews.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "data/prefabs/VfxFactory.h"
#include "support/BattleTest.h"

namespace tests {
namespace {

using namespace battle;
using M = GameMatcher;
using testing::ElementsAre;

class AttackRecorder final : public IAttackAnimator, public Tracked {
public:
    // value() throws if no cast time is passed, so an animation without one does not go unnoticed.
    void PlayAttack(std::optional<float> castTime) override { CastTimes.push_back(castTime.value()); }
    std::vector<float> CastTimes;
};

class CastingTest : public BattleTest {
protected:
    /// Runs some steps and tells, counting from 1, in which of them the enemy lost health.
    std::vector<int> StepsThatHurt(int count) {
        std::vector<int> steps;
        for (int step = 1; step <= count; ++step) {
            // Health is compared around single steps, so two hits in the same step would be
            // reported once.
            const float before = Enemy.CurrentHp();
            Step();
            if (Enemy.CurrentHp() < before)
                steps.push_back(step);
        }
        return steps;
    }

    GameEntity& Champion = NewCaster();
    GameEntity& Enemy = NewEnemy({0, 0, 4});
};

// A hit lands one step after its wind-up ends, and the next cast of the series is made in that same step.
TEST_F(CastingTest, ASeriesFollowsItsCastTimesAndRestartsWithTheCooldown) {
    // The first cast is made in step 1, winds up for two steps and lands in step 4. The later ones
    // wind up for one step and land in steps 6 and 8, as the third cast reuses the last time
    // listed. The cooldown of eight steps runs from step 1, so the next series begins in step 9
    // and first lands in step 12.
    Give(Champion, {.CastTime = "0.25,0.125", .Casts = 3, .Series = 0});
    EXPECT_THAT(StepsThatHurt(16), ElementsAre(4, 6, 8, 12, 14, 16));
}

TEST_F(CastingTest, CooldownScaleAndExtraCastsApplyFromTheNextSeries) {
    Champion.AddCooldownScale(0.75f).AddExtraCasts(1);
    Give(Champion, {.Series = 0});
    // The cooldown shrinks from eight steps to six, which moves the hit from step 3 to step 9. The
    // extra cast is missing from the first series and lands in step 11, two steps after the first
    // hit of the second.
    EXPECT_THAT(StepsThatHurt(12), ElementsAre(3, 9, 11));
}

TEST_F(CastingTest, WithoutATargetTheCastTimeIsAFractionOfTheCooldown) {
    // 0.05 of a cooldown of 10 gives a wind-up of 0.5 seconds, or four steps. Read as plain
    // seconds, it would be over within one step.
    Give(Champion, {.Type = "AbilityWithoutTarget", .Armament = "FullArea", .Cooldown = "n10", .CastTime = "0.05"});
    EXPECT_THAT(StepsThatHurt(10), ElementsAre(7));
}

TEST_F(CastingTest, AFrozenUnitsCooldownStandsStill) {
    const GameEntity& ability = Give(Champion, {.Series = 0});
    Step(3);
    Champion.SetFreeze();
    Step(20);
    // The cooldown of 1 is set in the first step and loses 0.125 in each of the next two, leaving
    // 0.75. The 20 frozen steps would otherwise have used it up.
    EXPECT_EQ(ability.CooldownLeft(), 0.75f);
}

TEST_F(CastingTest, OneAbilityCastsInAStep_AndThoseThatCannotDoNotHoldItUp) {
    Give(Champion, {.Targets = "None"});
    const GameEntity& idle = Give(Champion, {.Type = "AbilityByRequest"});
    Give(Champion, {});
    Give(Champion, {});
    // The two able abilities cast in steps 1 and 2, hence hits in 3 and 4. If the two before them
    // took up a turn, the hits would come later.
    EXPECT_THAT(StepsThatHurt(6), ElementsAre(3, 4));
    EXPECT_FALSE(idle.IsReadyToCast());
    EXPECT_EQ(Count(M::Executed) + Count(M::AbilityWaitForCast) + Count(M::ProcessingAttack), 0);
}

TEST_F(CastingTest, AnAbilityWithSeveralTargetsCountsItsCastEvenWithNone) {
    const GameEntity& ability = Give(Champion, {.Type = "AbilityWithTargets", .Series = 0});
    Step();
    // The cooldown has started although no cast was created, so the ability does not try again in
    // each step.
    EXPECT_FALSE(ability.IsCooldownUp());
    EXPECT_EQ(Count(M::AbilityCast), 0);
}

TEST_F(CastingTest, BookedDamageSendsTheNextShotElsewhere) {
    const GameEntity& behind = NewEnemy({0, 0, 9});
    // Given first, so that it casts first and its booking is in place when the second ability
    // chooses a target. After five steps its projectile has not arrived, yet the enemy already
    // counts as potentially dead.
    Give(Champion, {.Armament = "Projectile", .BooksAhead = true, .Effects = "slay"});
    Give(Champion, {});
    Step(5);
    EXPECT_TRUE(Enemy.IsPotentiallyDead());
    EXPECT_EQ(DamageOf(Enemy), 0);
    EXPECT_EQ(DamageOf(behind), 10);
}

TEST_F(CastingTest, ACasterThatDiesWindingUpGivesBackWhatItBooked) {
    Give(Champion, {.BooksAhead = true, .CastTime = "0.5", .Series = 0});
    Step();
    EXPECT_EQ(Enemy.PotentialHp(), Health - 10);
    // The wind-up of 0.5 seconds takes four steps, so after a single step the caster dies with the
    // hit booked but not dealt.
    Champion.SetDead();
    Step(6);
    EXPECT_EQ(Enemy.PotentialHp(), Health);
    EXPECT_EQ(DamageOf(Enemy), 0);
    EXPECT_EQ(Count(M::Ability) + Count(M::AbilityCast), 0);
}

// Only the first cast of a series of an ability that books has anything to give back.
TEST_F(CastingTest, ACasterThatDiesWindingUpGivesBackNothingThatItDidNotBook) {
    struct Case {
        const char* Name;
        AbilityRow Row;
        int StepsBeforeDeath;
    };
    for (const auto& [name, row, steps] : {
             Case{"an ability that does not book", {.CastTime = "0.5", .Series = 0}, 1},
             Case{"a later cast of a series", {.BooksAhead = true, .CastTime = "0,0.5", .Casts = 2, .Series = 0}, 3},
         }) {
        SCOPED_TRACE(name);
        GameEntity& caster = NewCaster();
        Give(caster, row);
        // One step leaves the first case in its wind-up. Three steps carry the second past its
        // immediate first cast and into the wind-up of the next, which has booked nothing.
        Step(steps);
        caster.SetDead();
        Step(6);
        // Compared with the current health and not with the full, since the first cast of the
        // second case has already hurt the enemy. A wrong refund would lift the potential health
        // above it.
        EXPECT_EQ(Enemy.PotentialHp(), Enemy.CurrentHp());
        EXPECT_EQ(Count(M::AbilityCast), 0);
    }
}

TEST_F(CastingTest, CastsAndAbilitiesDoNotOutliveWhatTheyBelongTo) {
    GameEntity& doomed = Give(Champion, {.CastTime = "5"});
    Give(Champion, {.Type = "AbilityWithoutTarget", .Armament = "FullArea", .CastTime = "0.5"});
    Give(Champion, {.Targets = "None"});
    // One ability casts in a step, so two steps are needed for both casts to be winding up.
    Step(2);
    ASSERT_EQ(Count(M::AbilityCast), 2);

    // One cast loses its ability and the other its caster, which covers both ways to be orphaned.
    doomed.Destroy();
    Champion.SetDestructed();
    Step(6);
    EXPECT_EQ(Count(M::Ability) + Count(M::AbilityCast), 0);
    EXPECT_EQ(DamageOf(Enemy), 0);
}

TEST_F(CastingTest, AProjectileThatLosesItsTargetIsReplacedForFree) {
    for (const char* kind : {"Projectile", "TargetPositionProjectile", "TargetDirectionProjectile"}) {
        SCOPED_TRACE(kind);
        GameEntity& victim = NewEnemy({0, 0, 2});
        GameEntity& ability = Give(Champion, {.Armament = kind, .Cooldown = "n100", .CastTime = "5", .Series = 0});
        Step();
        victim.SetDestructed();
        Step(3);
        // The wind-up is 5 seconds, so an armament after these few steps shows that the
        // replacement does not wait for it again.
        EXPECT_EQ(Count(M::Armament), 1);
        EXPECT_EQ(Count(M::AbilityCast), 0);
        EXPECT_EQ(ability.CastAmount(), 0);
        // Two seconds let this projectile finish its flight, or the next kind would count it as
        // well. The long cooldown keeps the abilities of earlier rounds silent.
        Step(16);
    }
}

// A replacement looks like the cast that it replaces, but it books nothing and so gives nothing back.
TEST_F(CastingTest, AReplacementKeepsItsLookButGivesNothingBack) {
    AttackRecorder animator;
    Champion.AddAttackAnimator(animator);
    GameEntity& victim = NewEnemy({0, 0, 2});
    GameEntity& ability = Give(
        Champion,
        {.Armament = "Projectile", .BooksAhead = true, .AnimateOnlyFirstCast = true, .CastTime = "5", .Series = 0});
    ability.SetAttackAbility();
    Step();
    victim.SetDestructed();
    // The loop is bounded, so a flag that is not raised ends in the failed assertion below instead
    // of an endless wait.
    for (int step = 0; step < 4 && !ability.IsRequiredExtraCastWithoutCooldown(); ++step)
        Step();
    ASSERT_TRUE(ability.IsRequiredExtraCastWithoutCooldown());

    // As when the next series begins while the lost cast waits; and the caster falls right after the replacement.
    ability.SetFirstCast();
    // With no health left, the champion dies in the coming step, after its replacement has been
    // cast and animated once. If the replacement counted as a booking first cast, its loss would
    // raise the enemy's potential health.
    Champion.AddCurrentHp(0);
    animator.CastTimes.clear();
    Step();
    EXPECT_TRUE(Champion.IsDead());
    EXPECT_EQ(animator.CastTimes.size(), 1);
    Step(2);
    EXPECT_EQ(Count(M::AbilityCast), 0);
    EXPECT_EQ(Enemy.PotentialHp(), Enemy.CurrentHp());
}

TEST_F(CastingTest, AChampionWhoseTargetDiedNeitherStallsOthersNorStaysOnTheCorpse) {
    const GameEntity& behind = NewEnemy({0, 0, 9});
    Give(Champion, {.Armament = "Projectile", .Targets = "AbilityProducerTarget", .CastTime = "0.5", .Series = 0});
    Step();
    Enemy.SetDead();
    Step(2);

    // A second caster shares the battle with the champion, whose cast has just lost its target.
    // Its hit on the enemy behind shows that the stuck cast does not block the others.
    Give(NewEntityAt({}), {});
    Step(4);
    EXPECT_EQ(DamageOf(behind), 10);
    Step(3);
    EXPECT_EQ(Champion.TargetId(), behind.Id());
}

TEST_F(CastingTest, LightningChainsThroughASeries_WhileALaserKeepsOneBeam) {
    NewEnemy({0, 0, 6});
    NewEnemy({0, 0, 8});
    SceneObject& view = SceneObject::Create("Champion");
    Champion.AddViewObject(view.AddComponent<ViewObject>()).AddFxContainer(view.AddComponent<FxContainer>());
    const char* beam = R"({"LightningMaterial":"Materials/Lightning"})";
    Give(Champion,
         {.Selection = R"({"ChangeTargetsEveryCast":true})", .Casts = 3, .Series = 2, .Tesla = beam, .Laser = beam});

    Step(7);
    // Three casts at three enemies make four points, one more than the enemies struck, while the
    // laser stays at two. Step 10 lies in the second series, which began in step 9 and starts a
    // new chain.
    EXPECT_EQ(Champion.LightningView().TargetsCount(), 4);
    EXPECT_EQ(Champion.LaserView().TargetsCount(), 2);
    Step(3);
    EXPECT_EQ(Champion.LightningView().TargetsCount(), 2);
}

TEST_F(CastingTest, OnlyAnAttackIsAnimated_FittedToEachCastTime) {
    AttackRecorder animator;
    Champion.AddAttackAnimator(animator);
    // The second ability is not marked as an attack, so its 0.5 must be absent from the recorded
    // times.
    Give(Champion, {.CastTime = "0.25,0.125", .Casts = 2}).SetAttackAbility();
    Give(Champion, {.CastTime = "0.5"});
    Wait(2);
    EXPECT_THAT(animator.CastTimes, ElementsAre(0.25f, 0.125f));
}

TEST_F(CastingTest, AMissingCastEffectIsReportedAndTheCastGoesOn) {
    Give(Champion, {}).AddAbilityProducerEffectFx("fx_missing");
    EXPECT_THAT(StepsThatHurt(6), ElementsAre(3));
    EXPECT_THAT(Logs.Messages(LogLevel::Exception), ElementsAre(testing::HasSubstr("fx_missing")));
    Logs.Clear();
}

TEST_F(CastingTest, AHitAreasEffectHasItsSizeOnlyUntilItIsPooled) {
    Champion.AddExplosionRadiusScale(2);
    Give(Champion, {.Type = "AbilityWithoutTarget",
                    .Armament = "HitArea",
                    .HitArea = R"({"Radius":"3:ExplosionRadiusScale","Vfx":"fx_shock_wave","VfxStartScale":0.5})"});
    Step(2);
    const SceneObject* effect = Scene::Find("fx_shock_wave");
    ASSERT_TRUE(effect);
    // The radius is 3 * 2 = 6, and the effect starts at half of that.
    EXPECT_EQ(effect->LocalScale(), Vector3(3));

    Wait(4);
    // The same address proves that the object came back from the pool, so the scale read next is
    // that of a reused effect and not of a new one.
    ASSERT_EQ(&Get<data::VfxFactory>().SpawnVfxAt("fx_shock_wave", {}), effect);
    EXPECT_EQ(effect->LocalScale(), Vector3(1));
}

TEST_F(CastingTest, APassiveAttackStartsSoonAfterItsEnemyAppears_IfThatIsStillThere) {
    Define({.Id = "wail", .Targets = "Castle"});
    EnemyStats stats =
        Get<IStatsFactory>().GetEnemyStats(Dummy, 1, std::nullopt, {"WavePatterns", "wave", "1", "MonsterIds"});
    stats.PassiveAttack = Get<IStatsFactory>().GetAbilityStats("wail", Enemy);
    Get<IEnemyFactory>().CreateEnemy({-3, 0, 5}, stats);
    GameEntity& fleeting = Get<IEnemyFactory>().CreateEnemy({3, 0, 5}, stats);
    Step();
    EXPECT_EQ(Count(M::Ability), 0);

    // Removed before its passive attack has started. The castle then loses 10 and not 20, as only
    // the other enemy attacks.
    fleeting.SetDestructed();
    Wait(2);
    EXPECT_EQ(DamageOf(Castle()), 10);
}

} // namespace
} // namespace tests
