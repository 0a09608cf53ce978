/*
 * Follows effects, statuses and buffs from a strike to the health, stats and looks of the units
 * they touch. A hired champion strikes spawned enemies with effects named in the tables, and the
 * tests read the outcome at once or after waiting for durations to pass. Dummies start with 1000
 * health, an element effect takes 100 from them and a plain "hit" 10, which makes the expected
 * values easy to trace. Several tests also remove the caster, zone or battle midway to check that
 * nothing is left behind. Buffs stay on the champion for the rest of a test, so the order of cases
 * can matter.
 */
#include "battle/abilities/damage/DamageViewData.h"
#include "battle/effects/FlyDamageViewDataSelector.h"
#include "battle/effects/buffs/BuffsFactory.h"
#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/frame/views/ColorChanger.h"
#include "battle/frame/views/FxContainer.h"
#include "battle/frame/views/ViewObject.h"
#include "battle/session/skills/BattleSkillsFactory.h"
#include "support/BattleTest.h"

namespace tests {
namespace {

using namespace battle;
using M = GameMatcher;

class EffectsTest : public BattleTest {
protected:
    void Buff(BuffType type, float value, const std::string& text = "") {
        Get<IBuffsFactory>().CreateBuff(type, value, text, -1, Champion.Id());
        // The step lets the new buff reach the champion's stats before they are read.
        Step();
    }

    GameEntity& Champion = Hire();
};

TEST_F(EffectsTest, DamageIsWeighedByTheTargetsElementsAndTruncated) {
    const GameEntity& boss = Spawn(Boss);
    const std::pair<const char*, float> cases[] = {{"Physic", 100}, {"Fire", 200}, {"Ice", 50},    {"Light", 0},
                                                   {"steam", 125},  {"odd", 12},   {"hit,hit", 20}};
    // The same boss takes the whole series, since the damage of one strike is measured and not the
    // health left. Two effects in one strike add up, as "hit,hit" gives 10 + 10.
    for (const auto& [effects, damage] : cases)
        EXPECT_EQ(DamageFrom(Champion, boss, effects), damage) << effects;
    Step(2);
    EXPECT_EQ(Count(M::Effect), 0);
}

TEST_F(EffectsTest, BookedDamageLowersOnlyThePotentialHealth) {
    const GameEntity& enemy = Spawn(Dummy);
    // The cast time of one second is eight steps, so after three the hit is booked but has not
    // landed.
    Give(Champion, {.BooksAhead = true, .Effects = "Physic", .CastTime = "1"});
    Step(3);
    EXPECT_EQ(enemy.PotentialHp(), 900);
    EXPECT_EQ(enemy.CurrentHp(), 1000);
}

TEST_F(EffectsTest, HealsByPercentUpToFullHealth) {
    Castle().ReplaceCurrentHp(850);
    // A heal is damage below zero. The first brings 850 to 950, and the second stops at 1000 and
    // so restores 50 instead of 100.
    EXPECT_EQ(DamageFrom(Champion, Castle(), "heal"), -100);
    EXPECT_EQ(DamageFrom(Champion, Castle(), "heal"), -50);
}

TEST_F(EffectsTest, ADamageNumberLooksLikeHowTheHitWent) {
    const IStaticDataService& presets = Get<IStaticDataService>();
    const DamageFlyTextPreset& look = presets.DamageFlyTextPreset();
    const FlyDamageViewDataSelector& looks = Get<FlyDamageViewDataSelector>();
    const GameEntity& attack = CreateGameEntity::Empty();
    const GameEntity& skill = CreateGameEntity::Empty().SetSkillAbility();
    const GameEntity& target = CreateGameEntity::Empty();
    const GameEntity& raging = CreateGameEntity::Empty().SetVulnerability();

    struct Case {
        const GameEntity& Ability;
        DamageViewData Hit;
        const GameEntity& Target;
        Color Colour;
        float Size;
    };
    // The cases with several flags fix the order of precedence: a skill or a crit outranks
    // resistance, while resistance and vulnerability both outrank immunity. A crit on a vulnerable
    // target has a look of its own.
    const Case cases[] = {
        {attack, {}, target, look.DefaultColor, look.DefaultScale},
        {skill, {.IsResist = true}, target, look.SkillColor, look.SkillScale},
        {attack, {.IsCrit = true, .IsResist = true}, target, look.SkillColor, look.SkillScale},
        {attack, {.IsResist = true, .isImmune = true}, target, look.ResistColor, look.ResistScale},
        {attack, {.isVulnerability = true, .isImmune = true}, target, look.VulnerabilityColor, look.VulnerabilityScale},
        {attack, {.isImmune = true}, target, look.ImmuneColor, look.ImmuneScale},
        {attack, {.IsCrit = true}, raging, look.TapRageColor, look.TapRageScale},
    };
    const Vector2 sizes = presets.DamageFlyTextBasePreset().TextScaleRange;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& expected = cases[i];
        const FlyDamageViewData data = looks.CreateData(expected.Ability, expected.Hit);
        EXPECT_EQ(looks.GetColor(data, expected.Target), expected.Colour) << i;
        // The size varies within a range, so it is divided by the preset scale and checked against
        // the range's bounds, with a small margin for rounding.
        const float size = looks.GetScale(data, expected.Target) / expected.Size;
        EXPECT_TRUE(size > sizes.x - 1e-5f && size < sizes.y + 1e-5f) << i << ": " << size;
    }
}

TEST_F(EffectsTest, ABossIsSparedWhatItResists) {
    const GameEntity& boss = Spawn(Boss);
    Strike(Champion, boss, "kill,push", "freeze");
    EXPECT_EQ(boss.CurrentHp(), Health);
    // Both the throw and the freeze are refused, not merely shortened: neither leaves its
    // component on the boss.
    EXPECT_FALSE(boss.HasJumpData() || boss.IsFreeze());
}

TEST_F(EffectsTest, AShockWaveThrowsItsTargetFartherWhenBuffed) {
    const GameEntity& enemy = Spawn(Dummy);
    Strike(Champion, enemy, "push");
    Wait(1);
    EXPECT_NEAR(enemy.Position().z, 6, 0.01);

    // The second throw starts where the first ended and covers two units, from 6 to 8.
    Buff(BuffType::ShockwaveScale, 1);
    Strike(Champion, enemy, "push");
    Wait(1);
    EXPECT_NEAR(enemy.Position().z, 8, 0.01);
    EXPECT_TRUE(enemy.IsGrounded());
}

TEST_F(EffectsTest, ChainedAbilitiesHitAroundTheImpactOrSpareTheStruck) {
    const GameEntity& struck = Spawn(Dummy, {0, 0, 0});
    const GameEntity& near = Spawn(Dummy, {1.5f, 0, 0.5f});
    const GameEntity& far = Spawn(Dummy, {0, 0, 8});
    // The struck enemy loses 10 in total and its neighbour 20, so one of the two effects leaves
    // out the enemy it hit. The long cooldown holds each ability to one shot within the four
    // seconds.
    for (const char* effect : {"burst", "shards"}) {
        Give(Champion, {.Armament = "Projectile",
                        .Effects = effect,
                        .Cooldown = "n100",
                        .Series = 0,
                        .Projectile = R"({"Projectile":"Arrow","ProjectileSpeed":6})"});
        Wait(4);
    }
    EXPECT_EQ(struck.CurrentHp(), 990);
    EXPECT_EQ(near.CurrentHp(), 980);
    EXPECT_EQ(far.CurrentHp(), 1000);
}

TEST_F(EffectsTest, TheNewestDeathAbilityIsCastWhereTheEnemyFalls) {
    const GameEntity& cursed = Spawn(Dummy);
    const GameEntity& neighbour = Spawn(Dummy, {1.5f, 0, 5});
    // Two death abilities are set before the kill. The neighbour's loss of exactly 10 shows that
    // the later one replaced the earlier and that they do not both go off.
    Strike(Champion, cursed, "hex,curse,kill");
    Wait(1);
    EXPECT_EQ(Count(M::Enemy), 1);
    EXPECT_EQ(neighbour.CurrentHp(), 990);
}

TEST_F(EffectsTest, PierceIsSpentTwiceAsFastWithStatusesOnBoard) {
    // A Pierce of 2 spent by one for each hit falls 2, 1, 0 and allows three victims. Spent by
    // two, it falls 2, 0 and allows two.
    for (const auto& [statuses, victims] : {std::pair("", 3), std::pair("stun", 2)}) {
        for (const float z : {0.0f, 2.0f, 4.0f, 6.0f})
            Spawn(Dummy, {0, 0, z});
        Give(Champion, {.Armament = "TargetDirectionProjectile",
                        .Statuses = statuses,
                        .Projectile = R"({"Projectile":"Icicle","ProjectileSpeed":6})",
                        .Pierce = R"({"Pierce":2})"});
        Wait(4);

        float damage = 0;
        for (GameEntity& enemy : All(M::Enemy)) {
            damage += Health - enemy.CurrentHp();
            // Clears the line, so that the second round meets four fresh enemies and sums up only
            // its own damage.
            enemy.SetDestructed();
        }
        EXPECT_EQ(damage, 10 * victims) << statuses;
    }
}

TEST_F(EffectsTest, NothingSpawnsForAProducerThatIsGone) {
    const GameEntity& enemy = Spawn(Dummy);
    Give(Champion, {.Effects = "knights,turret,spores,burst,shards,curse"});
    // Stops at the moment when the effects exist but have not yet produced anything, which is when
    // the loss of the producer matters.
    RunUntil([&] { return Count(M::SummonEffect) > 0; });
    Champion.Destroy();
    Wait(3);
    EXPECT_EQ(Count(M::AnyOf(M::Summon, M::Turret, M::Zone, M::Effect, M::Ability)), 0);
    EXPECT_FALSE(enemy.HasDeathAbilityName());
}

TEST_F(EffectsTest, AFaultyEffectFailsOnceAndTheBattleGoesOn) {
    const GameEntity& enemy = Spawn(Dummy);
    Strike(Champion, enemy, "broken");
    // A second strike on the same enemy shows that the faulty effect was dropped: it neither
    // blocks later effects nor reports itself again.
    EXPECT_EQ(DamageFrom(Champion, enemy, "hit"), 10);
    EXPECT_THAT(Logs.Messages(LogLevel::Exception), testing::ElementsAre("Effect type Unknown not implemented!"));
    Logs.Clear();
}

TEST_F(EffectsTest, FlagStatusesLastUntilTheLastOfTheirKindEnds) {
    const GameEntity& enemy = Spawn(Dummy);
    const std::pair<std::string, GameComponent> cases[] = {{"freeze", M::Freeze},
                                                           {"stun", M::Stun},
                                                           {"All", M::Vulnerability},
                                                           {"hide", M::InvisibleToEnemies},
                                                           {"disarm", M::AttackInability}};
    for (const auto& [status, flag] : cases) {
        // One status comes first and two more a second later. If they last two seconds, the first
        // is over when the flag is read at 2.5, and the pair has kept it up. At 3.5 none is left
        // to hold it.
        Strike(Champion, enemy, "", status);
        Wait(1);
        Strike(Champion, enemy, "", status + "," + status);
        Wait(1.5f);
        EXPECT_TRUE(enemy.Has(flag)) << status;
        // Of these flags, invisibility alone makes the enemy unattackable.
        EXPECT_EQ(enemy.IsAttackable(), flag != M::InvisibleToEnemies);
        Wait(1);
        EXPECT_FALSE(enemy.Has(flag)) << status;
    }
    EXPECT_EQ(Count(M::AnyOf(M::Status, M::StatsChange)), 0);
}

TEST_F(EffectsTest, OnlyTheStrongestSlowCountsAndLooksAreTakenBack) {
    const GameEntity& enemy = Spawn(Walker, {0, 0, 9});
    Strike(Champion, enemy, "", "faint,freeze,slow,bury");
    // The walker's own speed is 2. Two slowing statuses are active, and the stronger sets the
    // speed alone; their effects are not multiplied.
    EXPECT_EQ(enemy.Speed(), 0.5f);
    EXPECT_EQ(enemy.ColorChanger().GetCurrentBaseColor(), Color::FromBytes(0, 0, 255));
    EXPECT_TRUE(enemy.FxContainer().Contains("fx_status_slow"));
    EXPECT_FALSE(enemy.ViewObject().View->IsActiveSelf());

    Wait(3);
    // Speed, colour, attached effect and visibility must each return to their former state once
    // the statuses end.
    EXPECT_EQ(enemy.Speed(), 2);
    EXPECT_EQ(enemy.ColorChanger().GetCurrentBaseColor(), Color::Black());
    EXPECT_FALSE(enemy.FxContainer().Contains("fx_status_slow"));
    EXPECT_TRUE(enemy.ViewObject().View->IsActiveSelf());
}

TEST_F(EffectsTest, VulnerabilityStatusesRaiseTheDamageOfTheirElement) {
    // A matching status doubles 100 to 200. "All" doubles ice and physical damage, 2 * 200 = 400,
    // but leaves nature damage at 100.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"Fire", "Fire", 200},   {"Water", "Water", 200},         {"Nature", "Nature", 200},
        {"Light", "Light", 200}, {"Lightning", "Lightning", 200}, {"Darkness", "Darkness", 200},
        {"Fire", "Ice", 100},    {"All", "Ice,Physic", 400},      {"All", "Nature", 100}};
    for (const auto& [status, effects, damage] : cases) {
        // A fresh enemy for each case keeps the earlier statuses from adding to the next one.
        const GameEntity& enemy = Spawn(Dummy);
        Strike(Champion, enemy, "", status);
        EXPECT_EQ(DamageFrom(Champion, enemy, effects), damage) << status << " " << effects;
    }
}

TEST_F(EffectsTest, RageRaisesTheDamageAUnitDeals) {
    const GameEntity& enemy = Spawn(Dummy);
    // The enemy strikes itself, so it carries the status as the attacker, and its hit on the
    // castle grows from 100 to 150.
    Strike(enemy, enemy, "", "rage");
    EXPECT_EQ(DamageFrom(enemy, Castle(), "Physic"), 150);
}

// Two seconds of poison tick in its 2nd, 8th and 14th step.
TEST_F(EffectsTest, PoisonTicksAndEndsQuietlyWithoutItsCaster) {
    const GameEntity& enemy = Spawn(Dummy);
    Strike(Champion, enemy, "", "poison");
    Wait(3);
    // Three ticks of 10 bring 1000 down to 970.
    EXPECT_EQ(enemy.CurrentHp(), 970);

    Strike(Champion, enemy, "", "poison");
    Champion.SetDestructed();
    // One second is half of the poison's duration, so the status has ended because its caster is
    // gone and not by running out.
    Wait(1);
    EXPECT_EQ(Count(M::Status), 0);
}

TEST_F(EffectsTest, AZonesPoisonOutlivesTheZone) {
    const GameEntity& enemy = Spawn(Dummy);
    Give(Champion, {.Armament = "Projectile",
                    .Effects = "spores",
                    .Projectile = R"({"Projectile":"SporePod","ProjectileSpeed":6})"});
    // The test waits for the zone to appear, since the projectile's flight comes first. The health
    // of 970 then stands for all three ticks of poison, though the zone has gone.
    RunUntil([&] { return Count(M::Zone) == 1; });
    Wait(4);
    EXPECT_EQ(Count(M::Zone), 0);
    EXPECT_EQ(enemy.CurrentHp(), 970);
}

TEST_F(EffectsTest, ASkillOutlastsTheDelayOfItsZone) {
    // Replaces the zone's row with one whose delay is 0.75 seconds.
    Fill<ZonesConfig>("1 | infect | 2 | | 0.75 | | EnemyMelee | 2 | 0 | 0 | 0 | 0 | Spores |");
    Define({.Id = "sow", .Effects = "spores"});
    Spawn(Dummy);
    Get<IBattleSkillsFactory>().CastNonConfigBattleSkill({"sow"}, {"BattleCards", "card", "1", "AbilityIds"});
    Wait(2);
    // The skill needs time of its own before the delay begins, so no zone exists after two
    // seconds, but one does 0.75 seconds later. The skill has to live until then, because a zone
    // cannot be made for a producer that is gone.
    EXPECT_EQ(Count(M::Zone), 0);
    Wait(0.75f);
    EXPECT_EQ(Count(M::Zone), 1);
    Wait(6);
    EXPECT_EQ(Count(M::BattleSkill), 0);
}

TEST_F(EffectsTest, ZonesAndTurretsStillOnTheirWayEndWithTheBattle) {
    Fill<ZonesConfig>("1 | infect | 2 | | 0.75 | | EnemyMelee | 2 | 0 | 0 | 0 | 0 | Spores |");
    Strike(Champion, Spawn(Dummy), "spores,turret");
    // The battle ends while the zone's delay is still running. The three seconds that follow would
    // be enough for it to appear, and still no entity may exist.
    EndBattle();
    Wait(3);
    EXPECT_EQ(Game.Count(), 0);
}

TEST_F(EffectsTest, TwoBuffsOfAKindCombineByTheirOwnRule) {
    using enum BuffType;
    using E = GameEntity;
    // Buffs of 0.25 and 0.5 combine in several ways. Cooldown multiplies, 1.25 * 1.5 = 1.875. Most
    // scales add to one, giving 1.75, and some stats add from zero, giving 0.75.
    // FreezeValueAdditive ends at 0.5 instead of the sum. The shockwave buff raises ArmamentScale,
    // which the case before it left at 1.75, so it ends at 2.5, and those two cases must keep
    // their order.
    const std::tuple<BuffType, const float& (E::*)() const, float> cases[] = {
        {CooldownScale, &E::CooldownScale, 1.875f},
        {AttackDamageScale, &E::AttackDamageScale, 1.75f},
        {CritDamageScale, &E::CritDamageScale, 0.75f},
        {CritChanceScale, &E::CritChanceScale, 1.75f},
        {ExplosionDamageScale, &E::ExplosionDamageScale, 1.75f},
        {ExplosionRadiusScale, &E::ExplosionRadiusScale, 1.75f},
        {FreezeDurationScale, &E::FreezeDurationScale, 1.75f},
        {FreezeValueScale, &E::FreezeValueScale, 1.75f},
        {ZoneRadiusScale, &E::ZoneRadiusScale, 1.75f},
        {DurationScale, &E::DurationScale, 1.75f},
        {TurretSpawnScale, &E::TurretSpawnScale, 1.75f},
        {TurretLifetimeScale, &E::TurretLifetimeScale, 1.75f},
        {FreezeValueAdditive, &E::FreezeValueAdditive, 0.5f},
        {SummonValueAdditive, &E::SummonValueAdditive, 0.75f},
        {AllVulnerabilityScale, &E::VulnerabilityBuffScale, 0.75f},
        {ArmamentScale, &E::ArmamentScale, 1.75f},
        {ShockwaveScale, &E::ArmamentScale, 2.5f}};
    for (const auto& [type, stat, expected] : cases) {
        Buff(type, 0.25f);
        Buff(type, 0.5f);
        EXPECT_EQ((Champion.*stat)(), expected) << EnumName(type);
    }
    Buff(ExtraCast, 2);
    EXPECT_EQ(Champion.ExtraCasts(), 2);
    // A type without an implementation must fail with its number in the message and not be skipped
    // silently.
    EXPECT_FAILS_WITH(Buff(BuffType{12}, 1), "Buff with type id 12 not implemented!");
}

TEST_F(EffectsTest, ElementBuffsRaiseAChampionsDamageExceptForWater) {
    for (const std::string element : {"Physic", "Fire", "Ice", "Nature", "Light", "Lightning", "Darkness", "Water"}) {
        // The buff's name is put together from the element, and value() throws if no such type
        // exists. Earlier buffs stay on the champion, so a result of 150 also shows that they do
        // not spill over to other elements.
        Buff(EnumFromName<BuffType>(element + "VulnerabilityScale").value(), 1.5f);
        EXPECT_EQ(DamageFrom(Champion, Spawn(Dummy), element), element == "Water" ? 100 : 150) << element;
    }
}

TEST_F(EffectsTest, AnExtraEffectJoinsOnlyAttackAbilities) {
    const GameEntity& attack = Give(Champion, {}).SetAttackAbility();
    const GameEntity& other = Give(Champion, {});
    // The buff comes after both abilities exist, so it has to change an ability that is already in
    // use, and only the one marked as an attack.
    Buff(BuffType::ExtraEffect, 0, "Fire");
    EXPECT_EQ(attack.EffectSetups().size(), 2);
    EXPECT_EQ(other.EffectSetups().size(), 1);
}

TEST_F(EffectsTest, ARicochetBouncesTwiceHoweverOftenItIsGiven) {
    std::vector<const GameEntity*> line;
    for (const float z : {0.0f, 2.0f, 4.0f, 6.0f})
        line.push_back(&Spawn(Dummy, {0, 0, z}));
    // The buff is given twice on purpose. The shot deals 100, 50 and 25 to the first three
    // enemies, and the fourth keeps its 1000, so the second buff adds no bounces.
    Buff(BuffType::DividedDamageRicochetBuff, 0);
    Buff(BuffType::DividedDamageRicochetBuff, 0);
    Give(Champion, {.Armament = "Projectile",
                    .Effects = "Physic",
                    .Cooldown = "n100",
                    .Series = 0,
                    .Projectile = R"({"Projectile":"Crescent","ProjectileSpeed":6})"});
    Wait(5);

    std::vector<float> health;
    for (const GameEntity* enemy : line)
        health.push_back(enemy->CurrentHp());
    EXPECT_THAT(health, testing::ElementsAre(900, 950, 975, 1000));
}

} // namespace
} // namespace tests
