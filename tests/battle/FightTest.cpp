/*
 * Builds a small battlefield out of text tables and templates and runs the combat and unit
 * features on it step by step. The constructor registers services, fills tables, loads the level
 * and then sets the features going, and each stage relies on the one before. Tests create units
 * with Spawn() and Hire(), which take a step so that the views are bound. A hit goes from Strike()
 * through Give(), which adds a row to the ability table and creates the ability, to the steps that
 * carry it out.
 */
#include "battle/FightTest.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/AttackFeatures.h"
#include "battle/abilities/areas/AreasFeature.h"
#include "battle/abilities/armaments/ArmamentCastFeature.h"
#include "battle/abilities/armaments/ArmamentFeature.h"
#include "battle/abilities/cooldowns/CooldownFeature.h"
#include "battle/abilities/targets/CollectTargetsFeature.h"
#include "battle/abilities/targets/FindTargetFeature.h"
#include "battle/effects/EffectApplicationFeature.h"
#include "battle/frame/lifetime/ProcessDestructedFeature.h"
#include "battle/frame/movement/FixedUpdateMovementFeature.h"
#include "battle/frame/movement/GroundFeature.h"
#include "battle/frame/movement/UpdateMovementFeature.h"
#include "battle/frame/stats/StatsFeature.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/frame/views/BindPhysicAndGhostObjectsFeature.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "battle/units/UpdateHealthViewSystem.h"
#include "battle/units/castle/CastleFactory.h"
#include "battle/units/castle/CastleFeature.h"
#include "battle/units/champions/ChampionFactory.h"
#include "battle/units/champions/ChampionFeature.h"
#include "battle/units/elements/ElementFeature.h"
#include "battle/units/elements/ElementService.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "battle/units/enemies/EnemyFeature.h"
#include "battle/units/enemies/EnemyInfoDataService.h"
#include "battle/units/enemies/EnemySpawnPositionGenerator.h"
#include "battle/units/enemies/LevelSpawnFactory.h"
#include "battle/units/summons/SummonFeature.h"
#include "battle/units/traps/TrapFeature.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretFeature.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/prefabs/PrefabFactory.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/champions/ChampionsConfig.h"

namespace tests {

using namespace battle;

namespace {

// The castle's box is 2 deep and centred 1 behind its view, so it reaches from -8.5, the wall that
// enemies meet, back to -10.5. Enemies appear at 9 and summons at -4, both in front of it. The
// three areas have no position of their own and so share the origin.
constexpr const char* Field = R"(<Battlefield currentBg="@Bg" bgContainer="@Bg">
  <Object name="Bg"/>
  <EntityBehaviour bind="Ground"/>
  <EnemySpawnArea bind="EnemySpawnArea" position="0 0 9"/>
  <SummonSpawnArea bind="SummonSpawnArea" position="0 0 -4"/>
  <TestArea type="AllyAttackArea"/>
  <TestArea type="VisibleArea"/>
  <TestArea type="NearCastleArea"/>
  <CastleView bind="CastleView" layer="Castle" position="0 0 -8.5">
    <Add type="EntityBehaviour"/>
    <Add type="CastleGradeVisualizer"/>
    <Add type="BoxCollider" center="0 0 -1" Size="30 4 2"/>
    <Add type="TransformPhysicObject"/>
    <Add type="PhysicObjectRegistrar"/>
  </CastleView>
</Battlefield>)";

// One template serves all three areas: the type given in the level is filled in both as the
// component to add and as the name it is bound to. A size of 30 around the origin reaches 15 each
// way, past the enemy spawn line and the whole castle.
constexpr const char* Area = R"(<Template type="">
  <EntityBehaviour>
    <Add type="${type}" bind="${type}"/>
    <Add type="BoxCollider" Size="30"/>
    <Add type="TransformPhysicObject"/>
    <Add type="PhysicObjectRegistrar"/>
  </EntityBehaviour>
</Template>)";

// Has to run before FillTables(), which fills two of the configs registered here,
// CombinationsConfig and CastleConfig.
void RegisterUnitServices(DependencyContainer& container) {
    container.Register<IChampionFactory, ChampionFactory>();
    container.Register<ICastleFactory, CastleFactory>();
    container.Register<IElementFactory, ElementFactory>();
    container.Register<ILevelSpawnFactory, LevelSpawnFactory>();
    container.Register<EnemySpawnPositionGenerator>();
    container.Register<EnemyInfoDataService>();
    container.Register<ElementService>();
    container.Register<BattleNewMonsterInfoService>();
    container.Register<ChampionCombinationsChecker>();
    container.Register<CombinationsConfig>();
    container.Register<meta::CastleService>();
    container.Register<meta::CastleConfig>();
}

} // namespace

FightTest::FightTest() {
    RegisterUnitServices(DiWrapper::Resolver().Container());
    Hooks::Set(Get<data::IPrefabFactory>());
    UseRealTexts();
    FillTables();

    // Both texts must be mounted before Load(), because the level is read from them and uses the
    // area template by name.
    Resources::MountText("Templates/TestArea.xml", Area);
    Resources::MountText("BaseLevel.xml", Field);
    Get<BattlefieldService>().Load();
    // The generator takes its area from the loaded battlefield, so this cannot move above Load().
    Get<EnemySpawnPositionGenerator>().Construct(*Get<BattlefieldService>().Current().EnemySpawnArea);
    Get<BattleLifetimeAnalyzer>().RegisterBattleStart(1);

    // The order matters, since a feature sees in the same step only what those before it have
    // done. Views are bound first, so a new unit has its body when targets are collected, and
    // destructed entities are dealt with last, after the other features have had their turn.
    RunEachStep<BindPhysicAndGhostObjectsFeature, CollectTargetsFeature, CooldownFeature, SummonFeature, AreasFeature,
                FindTargetFeature, PotentialAttackFeature, StatsFeature, ProcessActualAttackSystem, ArmamentCastFeature,
                EffectApplicationFeature, GroundFeature, CastleFeature, EnemyFeature, ChampionFeature, TurretFeature,
                TrapFeature, WellManaFeature, ElementFeature, ArmamentFeature, FixedUpdateMovementFeature,
                UpdateHealthViewSystem, ProcessDestructedFeature>();
    RunEachFrame<UpdateMovementFeature>();
    // Without a spawner no waves come by themselves. First() has to find one here, so this belongs
    // after the set-up above.
    All(GameMatcher::LevelSpawner).First()->Destroy();
}

void FightTest::FillTables() {
    // The names tell the values: n10 is 10, half is 0.5 and most is 0.75. The exception is odd,
    // whose 12.9 shows what becomes of a fraction. Rows exist for level 1 only, which is the level
    // that Spawn() and Hire() pass.
    UseLevelTables(R"(
        n0 | 1 | 0
        half | 1 | 0.5
        most | 1 | 0.75
        n1 | 1 | 1
        n2 | 1 | 2
        n10 | 1 | 10
        n100 | 1 | 100
        n1000 | 1 | 1000
        odd | 1 | 12.9)");
    // Rarity scales of 1 keep rarity from changing a unit's numbers, so expected values can be
    // read straight from the tables.
    Fill<data::CommonConstantsConfig>(R"(
        rarity_scales_units | Health:n1,Attack:n1,AttackSpeed:n1
        rarity_scales_summons | Health:n1,Attack:n1
        rarity_scales_skills_effects | Damage:n1
        base_movement_speed | 1
        element_damage_increase_value | 0.25)");
    // Some rows point to ids that are filled in further down: blast, claw and shard are abilities,
    // and spores names zone 1. The longest chain runs from spores to zone 1, to the ability
    // infect, to the status poison and on to the ability sting. Renaming one link means changing
    // the row that points to it as well.
    Fill<EffectsConfig>(R"(
        hit | Damage | Physic | n10:AttackDamageScale | | | | |
        odd | Damage | Physic | odd | | | | |
        Physic | Damage | Physic | n100:AttackDamageScale | | | fx_hit_physic | |
        Fire | Damage | Fire | n100 | | | | |
        Ice | Damage | Ice | n100 | | | | |
        Light | Damage | Light | n100 | | | | |
        Water | Damage | Water | n100 | | | | |
        Nature | Damage | Nature | n100 | | | | |
        Lightning | Damage | Lightning | n100 | | | | |
        Darkness | Damage | Darkness | n100 | | | | |
        steam | Damage | Fire,Ice | n100 | | | | |
        broken | Unknown | | | | | | |
        kill | Kill | | | | EnemyBoss | | |
        heal | Heal | | n10 | | | | |
        push | ShockWave | | n1 | | | | |
        burst | CastAbility | | | blast | | | |
        curse | DeathAbility | | | blast | | | |
        hex | DeathAbility | | | claw | | | |
        shards | Fragments | | | shard | | | |
        spores | Zone | | | 1 | | | |
        trap | Trap | | | 1 | | | {"SummonType":"CatapultTrap"} |
        turret | Turret | | | | | | | {"TurretId":1,"SpawnFx":"fx_turret_spawn"}
        knights | Summon | | | | | | {"SummonId":1,"SummonAmount":"2:SummonValueAdditive","SummonType":"AllyKnight"} |
        stone | Summon | | | | | | {"SummonId":1,"SummonAmount":"1","SummonType":"AllyStone","Position":"LineNearCastle"} |
        brood | Summon | | | | | | {"SummonId":2,"SummonAmount":"2","SummonType":"Enemy","Position":"NearTarget"} |)");
    Fill<StatusesConfig>(R"(
        slow | Slow | n2 | half | | | 0,0,255,255 | fx_status_slow
        faint | Slow | n2 | n0 | | | 255,0,0,255 |
        freeze | Freeze | n2 | most | | | 0,255,0,255 |
        stun | Stun | n2 | n0 | | | |
        hide | InvisibleToEnemies | n2 | n0 | | | |
        disarm | AttackInability | n2 | n0 | | | |
        bury | Bury | n2 | n0 | | | |
        rage | AttackDamageBonus | n2 | half | | | |
        poison | Poison | n2 | n0 | sting | half | |
        All | AllVulnerability | n2 | n2 | | | |
        Fire | FireVulnerability | n2 | n2 | | | |
        Water | WaterVulnerability | n2 | n2 | | | |
        Nature | NatureVulnerability | n2 | n2 | | | |
        Light | LightVulnerability | n2 | n2 | | | |
        Lightning | LightningVulnerability | n2 | n2 | | | |
        Darkness | DarknessVulnerability | n2 | n2 | | | |)");

    // Every monster below and the squire use this ability. It takes the target of the unit that
    // owns it instead of looking for one itself.
    Define({.Id = "claw", .Targets = "AbilityProducerTarget", .Series = 0, .Layers = "Castle,Ally"});
    Define({.Id = "zap", .Series = 0});
    Define({.Id = "flame", .Effects = "Fire"});
    Define({.Id = "sting", .Targets = "None"});
    Define({.Id = "infect", .Targets = "None", .Effects = "", .Statuses = "poison"});
    Define({.Id = "shard", .Selection = R"({"ChangeTargetsEveryCast":true})"});
    // Needs no target and strikes an area with a radius of 2, so at a depth of 5 it covers 3 to 7.
    // The effects burst and curse and the catapult trap all use it.
    Define({.Id = "blast", .Type = "AbilityWithoutTarget", .Armament = "HitArea", .HitArea = R"({"Radius":"2"})"});

    // The first column must match the values of Monster, because Spawn() passes them on as ids.
    // The boss lists Fire twice, with 2 and with 9, so that a repeated element is part of the
    // data.
    Fill<MonstersConfig>(R"(
        1 | Dummy | Slime | Slime | Melee | Common | n1000 | claw | | n0 | n2 | Random | 0 | 1 | 0 | 0.6 | 2 | | | | 0
        2 | Walker | Goblin | Goblin | Melee | Common | n1000 | claw | | n2 | n2 | Random | 0 | 1 | 0 | 0.6 | 2 | | | | 0
        3 | Boss | Ogre | Ogre | Melee | Boss | n1000 | claw | | n0 | n2 | Middle | -1 | 1 | 0 | 1 | 2 | ShockWave | Freeze | Fire:2,Ice:0.5,Light:0,Fire:9 | 0
        4 | Undead | Skeleton | Skeleton | Melee | Common | n1000 | claw | | n0 | n2 | Random | 0 | 2 | 1 | 0.6 | 2 | | | | 0
        5 | Ranger | Imp | Imp | Ranged | Common | n1000 | claw | | n0 | n2 | Random | 0 | 1 | 0 | 3 | 2 | | | | 0)");
    // The ids here are the values of Hero, which Hire() hands to the factory.
    Fill<meta::ChampionsConfig>(R"(
        1 | Fighter | Wren | Wren | Wren | n1 | 1 | zap | Common | {"StatType":"ChampionStats"}
        2 | Mage | Cinder | Cinder | Cinder | n1 | 1 | flame | Common | {"StatType":"ChampionStats"})");
    Fill<AlliesConfig>("1 | Squire | Squire | n100 | claw | | n2 | 0.6 | 6 | 1");
    Fill<TurretsConfig>("1 | Coil | Coil | Coil | 1 | Coil | n1 | zap | 3:TurretLifetimeScale");
    Fill<TrapsConfig>("1 | Catapult | Catapult | n100 | 20 | Catapult | blast | n100");
    Fill<ZonesConfig>("1 | infect | 0.25 | | 0.75 | | EnemyMelee | 2 | 0 | 0 | 0 | 0 | Spores | fx_skill_red_target");
    Fill<CombinationsConfig>("Fire | flame");
    Fill<meta::CastleConfig>("1 | 1000 | 0 | 0 | 0 | 0 | 0");
    Fill<WavePatternsConfig>("1 | 1,1,1 \n 2 | 3");
    Fill<LevelsConfig>("1 | 2 | 1,2 | 1,1 | Resource:1:Gold | Resource:1:Gold | Resource:1:Gold | 1.5 | Meadow");
}

// The step after creation binds the view, but it also runs every other feature once, so the enemy
// returned has already lived through one step.
GameEntity& FightTest::Spawn(Monster monster, Vector3 position) {
    GameEntity& enemy =
        Get<IEnemyFactory>().CreateEnemy(position, Get<IStatsFactory>().GetEnemyStats(monster, 1, std::nullopt));
    Step();
    return enemy;
}

// Unlike in Spawn(), the view is made first and handed to the factory. It is the same view for
// either hero, as only the id decides the stats. A depth of -11 puts the champion just behind the
// castle's box, which ends at -10.5.
GameEntity& FightTest::Hire(Hero hero) {
    SceneObject& view = Get<data::IPrefabFactory>().Get(nullptr, "Units/Champions/", "Wren", Vector3(0, 0, -11));
    GameEntity& champion = Get<IChampionFactory>().CreateChampion(view.RequireComponent<EntityBehaviour>(), hero, 1,
                                                                  meta::UnitRarity::Common, {});
    Step();
    return champion;
}

// Filling replaces the whole table, so the text of all rows so far is kept and loaded again.
// FillTables() leaves seven rows, and the first Give() therefore loads eight. Rows are joined with
// nothing in between, so each text has to end its own line.
void FightTest::Define(const AbilityRow& row) {
    _abilityRows += row.Text();
    Fill<AbilitiesConfig>(_abilityRows);
}

// Overwrites the id of its own copy of the row with given1, given2 and so on, so a test can give
// many abilities without a clash. The row must be defined before the stats are asked for, as they
// are looked up by that id.
GameEntity& FightTest::Give(const GameEntity& unit, AbilityRow row) {
    row.Id = fmt::format("given{0}", ++_givenCount);
    Define(row);
    return Get<IAbilityFactory>().CreateAbility(Get<IStatsFactory>().GetAbilityStats(row.Id, unit), unit.Id(),
                                                unit.Position());
}

void FightTest::Strike(const GameEntity& unit, const GameEntity& target, const std::string& effects,
                       const std::string& statuses) {
    // With "None" the ability looks for no target, and the one added by hand is the only one it
    // gets. This also reaches units that a search would pass over.
    Give(unit, {.Targets = "None", .Effects = effects, .Statuses = statuses}).AddTargetId(target.Id());
    // A hit passes through several features, and what a later one creates can be picked up by an
    // earlier one only in the next step.
    Step(3);
}

// The result is positive for a loss and negative for a gain: from 1000 down to 900 gives 100.
// Whatever else hurts or heals the target during those three steps counts too. The target must
// still exist afterwards, since its health is read again through the same reference.
float FightTest::DamageFrom(const GameEntity& unit, const GameEntity& target, const std::string& effects) {
    const float before = target.CurrentHp();
    Strike(unit, target, effects);
    return before - target.CurrentHp();
}

} // namespace tests
