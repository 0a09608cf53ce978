/*
 * Tests stats from two sides. The pipeline tests attach change entities to an owner and check the
 * values recomputed from its base stats after a Step. The factory tests fill small tables and
 * check what level, rarity, unit kind and city bonus make of them. Table numbers are chosen so
 * that every factor leaves its own trace in the result.
 */
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/stats/ScalesSetuper.h"
#include "battle/frame/stats/StatComponents.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/CityBusters.h"
#include "support/AbilityRow.h"
#include "support/BattleTest.h"

namespace tests {
namespace {

using namespace battle;
using M = GameMatcher;
using meta::UnitRarity;

class StatPipelineTest : public BattleTest {
protected:
    /// A champion without runes that also walks, at a speed of 2.
    static GameEntity& NewOwner() {
        // Base stats hold the values that recomputation starts from, while the Speed and scale
        // components receive the results. Both have to be present, because a missing component is
        // not added by the pipeline.
        StatValues base = ChampionBaseStats(EffectGroup::Fire, {});
        base[Stats::Speed] = 2;
        GameEntity& owner = NewEntity().AddBaseStats(base).AddStatsModifiers(StatValues{}).AddSpeed(2);
        AddScaleComponents(owner);
        return owner;
    }

    static GameEntity& Change(const GameEntity& owner, Stats stat, GameComponent kind, float value) {
        // A change is an entity of its own, tied to the owner by target id; the kind flag decides
        // how its value is combined with others.
        return NewEntity().AddStatsChange(stat).AddTargetId(owner.Id()).AddEffectFloatValue(value).SetFlag(kind);
    }
};

TEST_F(StatPipelineTest, ChangesCombineByKindAndEachStatHasItsFormula) {
    constexpr auto Max = M::MaxStats, Sum = M::AdditiveStats, Mix = M::ComplexStats, Times = M::MultiplicativeStats;
    const auto fire = &GameEntity::FireVulnerabilityScale;
    // Stat and Read are separate because the last row changes ArmamentScale and reads the result
    // through WaterVulnerabilityScale.
    const struct {
        Stats Stat;
        std::vector<std::pair<GameComponent, float>> Changes;
        const float& (GameEntity::*Read)() const;
        float Expected;
    } cases[] = {
        {Stats::Speed, {{Max, 0.3f}, {Max, 0.5f}}, &GameEntity::Speed, 1},
        {Stats::Speed, {{Max, -0.2f}}, &GameEntity::Speed, 2},
        {Stats::Speed, {{Max, 1.5f}}, &GameEntity::Speed, 0},
        {Stats::AttackDamageScale, {{Sum, 0.1f}, {Max, 0.5f}, {Sum, 0.1f}}, &GameEntity::AttackDamageScale, 1.7f},
        {Stats::CritDamageScale, {{Sum, 0.5f}}, &GameEntity::CritDamageScale, 0.5f},
        {Stats::CooldownScale, {{Times, -0.2f}, {Times, -0.5f}}, &GameEntity::CooldownScale, 0.4f},
        {Stats::CooldownScale, {{Times, -1}}, &GameEntity::CooldownScale, 1},
        {Stats::FireVulnerabilityScale, {{Mix, 0.5f}, {Mix, 0.8f}, {Mix, 1.5f}, {Mix, 2}}, fire, 0.8f},
        {Stats::FireVulnerabilityScale, {{Mix, -1}, {Mix, 2}, {Mix, 0}}, fire, 0},
        {Stats::FireVulnerabilityScale, {{Mix, -1}, {Mix, 2}}, fire, -1},
        {Stats::FireVulnerabilityScale, {{Sum, 3}, {Mix, 1.5f}}, fire, 1.5f},
        {Stats::ArmamentScale, {{Sum, 0.25f}}, &GameEntity::WaterVulnerabilityScale, 1.25f},
    };
    for (const auto& each : cases) {
        // The trace prints the row's index, since the rows carry no name. Owners of earlier rows
        // stay in the game with their changes, so a change must reach its own target alone.
        SCOPED_TRACE(&each - cases);
        const GameEntity& owner = NewOwner();
        for (const auto& [kind, value] : each.Changes)
            Change(owner, each.Stat, kind, value);
        Step();
        EXPECT_FLOAT_EQ((owner.*each.Read)(), each.Expected);
        EXPECT_FALSE(owner.IsNeedUpdateStats());
    }
}

TEST_F(StatPipelineTest, AStatReturnsWhenItsChangeGoes_AndChangesOfTheDepartedAreHarmless) {
    // Taking the component away checks that an update does not bring it back.
    GameEntity& owner = NewOwner().RemoveArmamentScale();
    GameEntity& departed = NewOwner();
    Change(departed, Stats::Speed, M::MaxStats, 1);
    // The change now points to an id that no longer exists, and the Step below must cope with it.
    departed.Destroy();
    GameEntity& casts = Change(owner, Stats::ExtraCasts, M::AdditiveStats, 1.9f);
    Step();
    // The total of 1.9 is cut to a whole number, not rounded up.
    EXPECT_EQ(owner.ExtraCasts(), 1);
    EXPECT_FALSE(owner.HasArmamentScale());

    casts.Destroy();
    Step();
    EXPECT_EQ(owner.ExtraCasts(), 0);
}

TEST_F(StatPipelineTest, RunesRaiseTheBaseStatsOfTheirElementOnly) {
    // The All rune and the Fire rune apply to a Fire champion: 1 - 0.1 = 0.9 and 1 + 0.2 = 1.2.
    // The Ice rune is passed over, so attack stays 1. ShockwaveScale is read back as
    // ArmamentScale.
    const StatValues stats = ChampionBaseStats(EffectGroup::Fire, {{{Stats::CooldownScale}, -0.1f, EffectGroup::All},
                                                                   {{Stats::ShockwaveScale}, 0.2f, EffectGroup::Fire},
                                                                   {{Stats::AttackDamageScale}, 5, EffectGroup::Ice}});
    EXPECT_FLOAT_EQ(stats[Stats::CooldownScale], 0.9f);
    EXPECT_FLOAT_EQ(stats[Stats::ArmamentScale], 1.2f);
    EXPECT_EQ(stats[Stats::AttackDamageScale], 1);
}

class StatsFactoryTest : public BattleTest {
protected:
    StatsFactoryTest() {
        // A row holds a name, its levels and the value at each level. Rarity scales use the rarity
        // as the level, so Uncommon takes the second value.
        UseLevelTables(R"(
            n1 | 1 | 1
            n2 | 1 | 2
            growing | 1,2 | 50,100
            gold | 1 | 12.9
            attack | 1,2 | 1,1.5
            speed | 1,2 | 1,1.25
            skill | 1,2 | 1,1.2)");
        Fill<data::CommonConstantsConfig>(R"(
            base_movement_speed | 0.5
            rarity_scales_units | Attack:attack,AttackSpeed:speed
            rarity_scales_summons | Health:speed,Attack:attack
            rarity_scales_skills_effects | Damage:skill)");
        Fill<EffectsConfig>("hit | Damage | Physic | growing | | | | |");
        Fill<AbilitiesConfig>(AbilityRow{.Cooldown = "n2"}.Text());
        Fill<AlliesConfig>("4 | Squire | Squire | growing | test | | n2 | 1 | 1 | 1");
        // The bonus is in percent, so 10 multiplies champion damage by 1.1.
        Get<meta::CityBusters>().ChampionsDamageIncreaseValue.Call(10);
    }

    static float Damage(const AbilityStatsPtr& ability) { return ability->Effects.at(0).ValueData->GetValue(); }

    // Member initialisers run before the constructor's body, so the factory is obtained before the
    // tables are filled. Tests that fill more tables later depend on it reading them when called.
    IStatsFactory& Factory = Get<IStatsFactory>();
    const data::NameSource Wave{"WavePatterns", "wave", "1", "MonsterIds"};
};

TEST_F(StatsFactoryTest, EachUnitKindGrowsWithRarityInItsOwnWay) {
    const struct {
        StatsUnit Unit;
        float Damage;
        float Cooldown;
    } cases[] = {{StatsUnit::Champion, 165, 1.6f}, {StatsUnit::BattleSkill, 120, 2}, {StatsUnit::Default, 100, 2}};
    for (const auto& each : cases) {
        const AbilityStatsPtr ability = Factory.GetAbilityStats("test", 2, UnitRarity::Uncommon, each.Unit);
        EXPECT_FLOAT_EQ(Damage(ability), each.Damage);
        EXPECT_FLOAT_EQ(ability->Cooldown.GetValue(), each.Cooldown);
    }
    EXPECT_EQ(Factory.GetAbilityStats("", 1, UnitRarity::Common, StatsUnit::Champion), nullptr);
    // An entity without a level gets the level 1 damage of 50.
    EXPECT_EQ(Damage(Factory.GetAbilityStats("test", NewEntity())), 50);
}

TEST_F(StatsFactoryTest, EnemiesAlliesAndTraps) {
    Fill<LevelsConfig>("3 | 1 | 1 | 1 | Resource:1:Gold | Resource:1:Gold | Resource:1:Gold | 1.3 |");
    Fill<MonstersConfig>("1 | Imp | | | Melee | Common | growing | test | | n2 | gold | Random | | | | | | | | |");
    // Health is 100 * 1.3 from level 3, speed is 2 * 0.5 from the base movement constant, and 12.9
    // gold is cut to 12. Without a level number the health scale is left out.
    const EnemyStats enemy = Factory.GetEnemyStats(1, 2, 3, Wave);
    EXPECT_FLOAT_EQ(enemy.Health, 130);
    EXPECT_EQ(enemy.MoveSpeed, 1);
    EXPECT_EQ(enemy.DeathGold, 12);
    EXPECT_EQ(enemy.PassiveAttack, nullptr);
    EXPECT_EQ(Factory.GetEnemyStats(1, 2, std::nullopt, Wave).Health, 100);

    // Health is 100 * 1.25 and attack 100 * 1.5, without the city bonus. Speed stays 2, as the
    // base movement constant is not applied to allies.
    const SummonAllyStats ally = Factory.GetSummonAllyStats(4, 2, UnitRarity::Uncommon);
    EXPECT_EQ(ally.Health, 125);
    EXPECT_EQ(ally.Speed, 2);
    EXPECT_EQ(Damage(ally.Attack), 150);

    Fill<TrapsConfig>("1 | Catapult | Catapult | n1 | 1 | Catapult | test | n1");
    // The skill scale counts twice here: 100 * 1.2 * 1.2 = 144.
    EXPECT_FLOAT_EQ(Damage(Factory.GetTrapStats(1, 2, UnitRarity::Uncommon, StatsUnit::BattleSkill).Attacks.at(0)),
                    144);
}

TEST_F(StatsFactoryTest, AChampionsCardShowsTheAttackOfWhatItPutsOnTheField) {
    Fill<TurretsConfig>("4 | Coil | Coil | Coil | 1 | Coil | n1 | test | 3");
    Fill<ZonesConfig>("4 | test | 0 | | | | EnemyMelee | 1 | 0 | | | | Spores |");
    // Ally, turret and zone all have id 4, so StatType alone decides which is shown. The zone's
    // 165 includes the city bonus, the other two have 150 without it.
    for (const auto& [kind, damage] : {std::pair{"SummonStats", 150}, {"TurretStats", 150}, {"ZoneStats", 165}}) {
        Fill<meta::ChampionsConfig>(
            fmt::format(R"(1 | Ada | | | | n1 | 1 | test | Common | {{"StatType":"{0}","EntityId":4}})", kind));
        const ChampionViewStats view = Factory.GetChampionViewStats(1, 2, UnitRarity::Uncommon);
        EXPECT_EQ(Damage(view.ProducerAttack), 165);
        EXPECT_EQ(Damage(view.EntityAttack), damage) << kind;
    }
}

} // namespace
} // namespace tests
