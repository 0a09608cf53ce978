/*
 * Gives a champion one ability at a time, lets the battle step on, and compares the health lost by
 * enemies at known places with worked-out numbers. A table of volleys covers the kinds of
 * armament, target choice, series and crits, and single tests then look at projectiles in flight,
 * crit rules and the report on a hit. Enemies are placed before the ability is given, and time
 * passes through Step or Wait, where a step is 0.125 seconds. The plain hit is worth 10, which is
 * the base of the sums below.
 */
#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/frame/tables/AbilitySetups.h"
#include "support/BattleTest.h"

namespace tests {
namespace {

using namespace battle;
using M = GameMatcher;

constexpr const char* NoTarget = "AbilityWithoutTarget";
constexpr const char* Spread = R"({"NeedWaitForTarget":true,"ChangeTargetsEveryCast":true})";

struct Volley {
    const char* Name;
    AbilityRow Row;
    /// To the enemies at (0, 4), (0, 6) and (5, 8), and to one outside the attack area.
    std::array<float, 4> Damage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Volley. Without it a failing case would be printed as raw bytes.
void PrintTo(const Volley& volley, std::ostream* out) {
    *out << volley.Name;
}

// Damage is cut to whole numbers after scaling: a ricochet halves 10 to 5 and then 2.5, which
// lands as 2. Pierce counts the further targets, so a Pierce of 1 hurts two enemies. Three series
// of two casts make 3 * 2 * 10 = 60. Four spread casts meet three enemies: the fourth is dropped
// in one case and returns to the nearest in the other, for 20.
const Volley Volleys[] = {
    {"DummyAtTheNearest", {}, {10, 0, 0, 0}},
    {"AtTheChampionsOwnTarget", {.Targets = "AbilityProducerTarget"}, {10, 0, 0, 0}},
    {"AtARandomEnemy", {.Targets = "RandomEnemyInChampionAttackArea"}, {0, 0, 10, 0}},
    {"HomingProjectilePassesOthersBy",
     {.Armament = "Projectile", .Targets = "RandomEnemyInChampionAttackArea", .Size = "3"},
     {0, 0, 10, 0}},
    {"ArcingProjectile",
     {.Armament = "Projectile",
      .Projectile = R"({"Projectile":"TestDot","ProjectileSpeed":4,"MoveByTrajectory":"Archer"})"},
     {10, 0, 0, 0}},
    {"RicochetHalves", {.Armament = "Projectile", .Pierce = R"({"Pierce":2,"IsRicochetable":true})"}, {10, 5, 2, 0}},
    {"RicochetNeedsPierce", {.Armament = "Projectile", .Pierce = R"({"IsRicochetable":true})"}, {10, 0, 0, 0}},
    {"StraightProjectilePierces",
     {.Armament = "TargetDirectionProjectile", .Pierce = R"({"Pierce":1})"},
     {10, 10, 0, 0}},
    {"LobbedProjectileBursts",
     {.Armament = "TargetPositionProjectile", .Effects = "burst", .Series = 0},
     {10, 10, 0, 0}},
    {"HitAreaAroundTheCaster",
     {.Type = NoTarget, .Armament = "HitArea", .HitArea = R"({"Radius":"5"})"},
     {10, 0, 0, 0}},
    {"PiercingAreaRunsOut",
     {.Type = NoTarget,
      .Armament = "HitArea",
      .HitArea = R"({"Radius":"1"})",
      .Pierce = R"({"Pierce":2,"IsRicochetable":true})"},
     {0, 0, 0, 0}},
    {"FullArea", {.Type = NoTarget, .Armament = "FullArea"}, {10, 10, 10, 0}},
    {"VortexHitsEachOnce",
     {.Type = NoTarget,
      .Armament = "Vortex",
      .Size = "8",
      .Projectile = R"({"Projectile":"TestDot","ProjectileSpeed":0})",
      .Pierce = R"({"Pierce":9})"},
     {10, 10, 0, 0}},
    {"SeriesAtOneEnemy", {.Casts = 3}, {30, 0, 0, 0}},
    {"SpreadSeriesEndsWithTheEnemies", {.Selection = Spread, .Casts = 4, .Series = 0}, {10, 10, 10, 0}},
    {"SpreadSeriesReturnsToTheNearest",
     {.Selection = R"({"ChangeTargetsEveryCast":true,"AttackAnyEnemyIfAllProcessed":true})", .Casts = 4},
     {20, 10, 10, 0}},
    {"ThreeSeries", {.Casts = 2, .Series = 3}, {60, 0, 0, 0}},
    {"CertainCrit", {.Crit = R"({"CritChance":1,"DamageScale":2.5})"}, {25, 0, 0, 0}},
    {"ModeWithoutASearchIsDiscarded", {.Targets = "FastArrowTargets", .Selection = "{}"}, {0, 0, 0, 0}},
};

class ArmamentsTest : public BattleTest {
protected:
    GameEntity& Champion = NewCaster();
};

class VolleyTest : public ArmamentsTest, public testing::WithParamInterface<Volley> {};

TEST_P(VolleyTest, DealsItsDamageAndLeavesNothingBehind) {
    // A draw of 0.99 out of three enemies in the area picks index 2, the one at (5, 8), so the
    // random modes have one known answer. It still lies below a CritChance of 1.
    Random::SetSource([] { return 0.99; });
    const std::array enemies{&NewEnemy({0, 0, 4}), &NewEnemy({0, 0, 6}), &NewEnemy({5, 0, 8}), &NewEnemy({9, 0, -8})};
    // Counted after the enemies exist and before the ability does, so that a leftover ability,
    // cast or armament shows up as a difference.
    const int entitiesBefore = Game.Count();

    AbilityRow row = GetParam().Row;
    // An endless ability is watched for one series only.
    const bool isEndless = row.Series == 0;
    if (isEndless)
        row.Cooldown = "n100";
    Give(Champion, row);
    // 130 steps are 16.25 seconds: enough for several series at the default cooldown, and far less
    // than the 100 seconds set for an endless ability, whose entity is then the one extra that may
    // remain.
    Step(130);

    for (size_t i = 0; i < enemies.size(); ++i)
        EXPECT_EQ(DamageOf(*enemies[i]), GetParam().Damage[i]) << "enemy " << i;
    EXPECT_EQ(Game.Count(), entitiesBefore + (isEndless ? 1 : 0));
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Abilities, VolleyTest, testing::ValuesIn(Volleys),
                         [](const auto& each) { return each.param.Name; });

TEST_F(ArmamentsTest, TheUnitsStatsAndBuffsShapeWhatItLaunches) {
    NewEnemy({0, 0, 10});
    Champion.AddArmamentScale(2).AddPierce(2).SetRicochetable();
    Give(Champion, {.Armament = "Projectile", .Size = "0.5:ArmamentScale", .Pierce = R"({"Pierce":1})"});
    // Two steps suffice for the launch, and the enemy at a depth of 10 is far enough away that the
    // projectile is still there to be read. Its size is 0.5 * 2 = 1 and its pierce 1 + 2 = 3.
    Step(2);

    const GameEntity* projectile = Game.GetGroup(M::Armament).First();
    ASSERT_TRUE(projectile);
    EXPECT_EQ(projectile->HitRadius(), 1);
    EXPECT_EQ(projectile->Pierce(), 3);
    EXPECT_TRUE(projectile->IsRicochetable());
}

TEST_F(ArmamentsTest, ARicochetBooksItsHalvedDamageAndSparesTheAbility) {
    NewEnemy({0, 0, 2});
    const GameEntity& second = NewEnemy({0, 0, 12});
    const GameEntity& ability = Give(
        Champion,
        {.Armament = "Projectile", .Cooldown = "n100", .Series = 0, .Pierce = R"({"Pierce":1,"IsRicochetable":true})"});
    // By now the projectile has bounced off the first enemy and is on its way to the second, so 5
    // is booked there and nothing dealt. The ability must keep its 10, or later casts would start
    // from the halved value.
    Step(12);

    EXPECT_EQ(second.PotentialHp(), Health - 5);
    EXPECT_EQ(DamageOf(second), 0);
    EXPECT_EQ(ability.EffectSetups().at(0).ValueData->GetValue(), 10);
}

TEST_F(ArmamentsTest, AProjectileOutlivesItsTargetAndItsCaster) {
    GameEntity& enemy = NewEnemy({0, 0, 8});
    Give(Champion, {.Armament = "Projectile", .Series = 0});
    Step(5);
    ASSERT_EQ(Count(M::Armament), 1);

    // Both ends of the flight vanish while the projectile is in the air. The ability is endless,
    // so its removal can come only from the loss of its caster.
    enemy.SetDestructed();
    Champion.SetDestructed();
    Step(20);
    EXPECT_EQ(Count(M::Armament), 0);
    EXPECT_EQ(Count(M::Ability), 0);
}

// With a stride of 0.75, it is too far from its point to arrive both before and after passing it.
TEST_F(ArmamentsTest, ALobbedProjectileLandsHoweverNarrowlyItPassesItsPoint) {
    // 4.125 is five and a half strides from the origin: strides end at 3.75 and 4.5, both 0.375
    // away from the point.
    const GameEntity& enemy = NewEnemy({0, 0, 4.125f});
    Give(Champion, {.Armament = "TargetPositionProjectile",
                    .Effects = "burst",
                    .Cooldown = "n100",
                    .Series = 0,
                    .Projectile = R"({"Projectile":"TestDot","ProjectileSpeed":6})"});
    Wait(3);
    EXPECT_EQ(Count(M::Armament), 0);
    EXPECT_EQ(DamageOf(enemy), 10);
}

TEST_F(ArmamentsTest, ACritAgainstTheFrozenIsDecidedForEachTargetOfAnArea) {
    const GameEntity& warm = NewEnemy({0, 0, 4});
    const GameEntity& frozen = NewEnemy({0, 0, 6}).SetFreeze();
    // The warm enemy takes 10 * 1.5 = 15. The crit scale of the unit is added to that of the
    // ability, so the frozen one takes 15 * (2 + 1) = 45.
    Champion.AddAttackDamageScale(1.5f).AddCritDamageScale(1);
    Give(Champion, {.Type = NoTarget,
                    .Armament = "FullArea",
                    .Crit = R"({"CritType":"ByFreezeTarget","DifferentForAll":true,"DamageScale":2})"});
    Step(6);
    EXPECT_EQ(DamageOf(warm), 15);
    EXPECT_EQ(DamageOf(frozen), 45);
}

TEST_F(ArmamentsTest, CritChanceGrowsWithTheUnitsScale) {
    // The draw of 0.4 misses a chance of 0.25 but falls within 0.25 * 2 = 0.5. The first series
    // therefore deals 10 and the second 20, which makes 30.
    Random::SetSource([] { return 0.4; });
    const GameEntity& enemy = NewEnemy({0, 0, 4});
    Give(Champion, {.Series = 2, .Crit = R"({"CritChance":0.25,"DamageScale":2})"});
    Step(5);
    EXPECT_EQ(DamageOf(enemy), 10);
    Champion.AddCritChanceScale(2);
    Step(10);
    EXPECT_EQ(DamageOf(enemy), 30);
}

TEST_F(ArmamentsTest, DamageSaysHowTheTargetTookIt) {
    const EffectSetup fire{.EffectGroups = {EffectGroup::Fire}, .ValueData = data::StatScaleValue(10, {})};
    // A scale of 0 counts as both immune and resisted, and a scale of exactly 1 sets none of the
    // three flags.
    for (const float scale : {0.0f, 0.5f, 1.0f, 2.0f}) {
        const DamageViewData hit =
            Get<ScaleDataService>().GetDamage(fire, &NewEntity().AddFireVulnerabilityScale(scale), NewEntity(), {});
        EXPECT_EQ(hit.Damage, 10 * scale);
        EXPECT_EQ(hit.isImmune, scale == 0);
        EXPECT_EQ(hit.IsResist, scale < 1);
        EXPECT_EQ(hit.isVulnerability, scale > 1);
    }
}

} // namespace
} // namespace tests
