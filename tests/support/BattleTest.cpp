/*
 * Sets up a whole battle for each test and gives the test short calls to drive it. The constructor
 * registers the services, fills the config tables with small rows written here, mounts a few XML
 * views, loads the field, then creates the battle loop and enters it. Time moves when `Step` runs
 * engine frames, and each frame reaches the loop through the two callbacks hooked up in the
 * constructor. The other helpers create units, add ability rows and strike targets; some of them
 * run frames themselves, so battle time may have passed when they return. The order in the
 * constructor matters, as later steps resolve services and read tables that earlier steps put in
 * place.
 */
#include "support/BattleTest.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/areas/ZoneApplier.h"
#include "battle/abilities/areas/ZoneFactory.h"
#include "battle/abilities/armaments/ArmamentFactory.h"
#include "battle/abilities/casting/CastBookings.h"
#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/abilities/damage/CritService.h"
#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectApplier.h"
#include "battle/effects/EffectFactory.h"
#include "battle/effects/EffectGroupService.h"
#include "battle/effects/FlyDamageViewDataSelector.h"
#include "battle/effects/StatChanges.h"
#include "battle/effects/StatsModifierService.h"
#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/effects/buffs/BuffsFactory.h"
#include "battle/effects/statuses/StatusFactory.h"
#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/frame/hud/UIFeature.h"
#include "battle/frame/movement/GroundFeature.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/ScalesSetuper.h"
#include "battle/frame/stats/StatsFactory.h"
#include "battle/frame/tables/AbilitiesConfig.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/tables/AlliesConfig.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/frame/tables/StatusesConfig.h"
#include "battle/frame/tables/TablePaths.h"
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/frame/views/EntityViewFactory.h"
#include "battle/model/PhysicsService.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/session/combinations/CombinationsConfig.h"
#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "battle/session/points/BattlePointsProgressFeature.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/session/skills/BattleSkillsFactory.h"
#include "battle/session/states/BattleStates.h"
#include "battle/units/castle/CastleFactory.h"
#include "battle/units/champions/ChampionFactory.h"
#include "battle/units/elements/ElementService.h"
#include "battle/units/enemies/EnemyContainer.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "battle/units/enemies/EnemyInfoDataService.h"
#include "battle/units/enemies/EnemySpawnPositionGenerator.h"
#include "battle/units/enemies/LevelSpawnFactory.h"
#include "battle/units/summons/SummonAllyFactory.h"
#include "battle/units/summons/SummonContainer.h"
#include "battle/units/summons/SummonSpawnPositionGenerator.h"
#include "battle/units/traps/TrapFactory.h"
#include "battle/units/traps/TrapsConfig.h"
#include "battle/units/turrets/TurretFactory.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/ids/IdentifierService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/prefabs/VfxFactory.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "framework/states/GameStateMachine.h"
#include "framework/systems/SystemFactory.h"
#include "framework/ticks/TickableService.h"
#include "meta/collection/castle/CastleConfig.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/city/CityBusters.h"
#include "meta/collection/summons/SummonsConfig.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "meta/collection/units/UnitRaritiesConfig.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "services/audio/SoundData.h"
#include "support/FakeProgress.h"
#include "ui/camera/CameraService.h"
#include "ui/camera/CameraShaker.h"
#include "ui/input/InputService.h"
#include "ui/widgets/TopBarsWidget.h"
#include "ui/windows/UiRoot.h"

namespace tests {

using namespace battle;

namespace {

// The field runs along z: enemies enter at 9, summons stand at -4 and the castle is at -8.5. The
// castle's box is centred 1 further back and is 2 deep, so it fills z from -10.5 to -8.5 and its
// front face lies at the castle's own position. Each `TestArea` is an instance of the template in
// `Area`.
constexpr const char* Field = R"(<Battlefield currentBg="@Bg" bgContainer="@Bg">
  <Object name="Bg"/>
  <EntityBehaviour bind="Ground"/>
  <EnemySpawnArea bind="EnemySpawnArea" position="0 0 9"/>
  <SummonSpawnArea bind="SummonSpawnArea" position="0 0 -4"/>
  <TestArea type="AllyAttackArea" extent="16 30 30"/>
  <TestArea type="VisibleArea" extent="30"/>
  <TestArea type="NearCastleArea" extent="10"/>
  <CastleView bind="CastleView" layer="Castle" position="0 0 -8.5">
    <Add type="EntityBehaviour"/>
    <Add type="CastleGradeVisualizer"/>
    <Add type="BoxCollider" center="0 0 -1" Size="30 4 2"/>
    <Add type="TransformPhysicObject"/>
    <Add type="PhysicObjectRegistrar"/>
  </CastleView>
</Battlefield>)";

// One template serves the three areas of the field: `type` is used both as the component to add
// and as the name it is bind to, and `extent` becomes the size of the box. This text must not go
// through `fmt::format`, which would take `${type}` for a replacement field.
constexpr const char* Area = R"(<Template type="" extent="">
  <EntityBehaviour>
    <Add type="${type}" bind="${type}"/>
    <Add type="BoxCollider" Size="${extent}"/>
    <Add type="TransformPhysicObject"/>
    <Add type="PhysicObjectRegistrar"/>
  </EntityBehaviour>
</Template>)";

// A small body that test projectiles, zones and enemies share; they differ only in the layer that
// `fmt::format` puts in place of `{0}`.
constexpr const char* Dot = R"(<EntityBehaviour layer="{0}">
  <Add type="TransformPhysicObject"/>
  <Add type="PhysicObjectRegistrar"/>
  <Add type="SphereCollider" radius="0.25"/>
  <Add type="FxContainer"/>
  <Add type="FxContainerRegistrar"/>
</EntityBehaviour>)";

// The mounts come before `Load`, because the field is built from `BaseLevel.xml`, which in turn
// uses the `TestArea` template. The other paths must agree with names used elsewhere: `TestDot` is
// the default projectile of `AbilityRow`, and `Test/Enemy.xml` is the folder and name that
// `NewEnemy` sets.
void LoadField(BattlefieldService& battlefield) {
    Resources::MountText("Projectiles/TestDot.xml", fmt::format(Dot, 0));
    Resources::MountText("Units/Zones/TestZone.xml", fmt::format(Dot, 0));
    // The enemy gets the layer `EnemyMelee`, which is the default of `AbilityRow::Layers`, so a
    // row with default layers can hit it.
    Resources::MountText("Test/Enemy.xml", fmt::format(Dot, "EnemyMelee"));
    Resources::MountText("Templates/TestArea.xml", Area);
    Resources::MountText("BaseLevel.xml", Field);
    battlefield.Load();
}

// Hands out a real top bars widget, cloned from its template when the service is constructed, but
// does nothing in `Init`. `Widget` can therefore be called whether or not `Init` has been.
class BareTopBars final : public ui::ITopBarsWidgetService {
    ui::TopBarsWidget& Widget() const override { return *_widget; }
    void Init() override {}

    Ref<ui::TopBarsWidget> _widget =
        Resources::LoadTemplate("Widgets/TopBarsWidget").Clone(nullptr).RequireComponent<ui::TopBarsWidget>();
};

// Showing or hiding the cards window does nothing, so no window opens in the middle of a test.
class NoCardsWindow final : public IBattleCardsWindowService {
    void Show() override {}
    void ForceHide() override {}
};

/// Lets a battle go on after it is decided.
class NoOtherStates final : public IGameStateMachine {
    // There is no active state here at all, so a caller always gets null.
    IExitableState* ActiveState() const override { return nullptr; }
    // Both arguments are dropped: the requested state is neither created nor entered, and the
    // battle loop stays as it was.
    void RequestChange(CreateState, EnterState) override {}
};

// Registers each type under its own name, in the order given, for services that are asked for by
// class and not through an interface.
template <class... Services>
void RegisterEach(DependencyContainer& container) {
    (container.Register<Services>(), ...);
}

// Fills the container with types only; objects that already exist are added by the constructor
// afterwards. A service with an interface is registered as a pair, interface first, so a test
// double can take its place without a change to the code that uses it.
void RegisterServices(DependencyContainer& container) {
    // These are the tables themselves. `FillTables` writes rows for only some of them; others,
    // such as `QuestsConfig` and `BuildingsConfig`, are registered but get no rows there.
    RegisterEach<AbilitiesConfig, EffectsConfig, StatusesConfig, BuffsConfig, ZonesConfig, BattleSkillsConfig,
                 LevelsConfig, WavePatternsConfig, MonstersConfig, AlliesConfig, TrapsConfig, TurretsConfig,
                 CombinationsConfig, meta::CastleConfig, meta::ChampionsConfig, meta::BuildingsConfig,
                 data::CommonConstantsConfig, services::AudioConfig, meta::UnitRaritiesConfig, meta::QuestsConfig,
                 meta::SummonsConfig, meta::BankLotsConfig, meta::BankLotGroupsConfig, meta::DailyLotsConfig,
                 meta::OfferLotsConfig, TablePaths>(container);

    container.Register<ITimeService, EngineTimeService>();
    container.Register<ISystemFactory, SystemFactory>();
    container.Register<data::IIdentifierService, data::IdentifierService>();
    container.Register<data::IPrefabFactory, data::PrefabFactory>();
    // The saves are a fake, while most of the services around it are the ones the game itself
    // uses.
    container.Register<services::ISaveLoadService, FakeSaves>();
    RegisterEach<data::VfxFactory, meta::CityBusters, meta::CharacteristicsService, meta::CharacteristicCalculator>(
        container);

    container.Register<ui::ICameraShaker, ui::CameraShaker>();
    container.Register<ICollisionRegistry, CollisionRegistry>();
    container.Register<IPhysicsService, PhysicsService>();
    container.Register<IEntityViewFactory, EntityViewFactory>();
    container.Register<IStaticDataService, StaticDataService>();
    container.Register<IGroundFactory, GroundFactory>();
    container.Register<IBarsFactory, BarsFactory>();
    container.Register<IAbilityDataProvider, AbilityDataProvider>();
    container.Register<IStatsFactory, StatsFactory>();
    container.Register<IScalesSetuper, ScalesSetuper>();
    container.Register<AbilityEffectsExtractor>();

    container.Register<IAbilityFactory, AbilityFactory>();
    container.Register<IArmamentFactory, ArmamentFactory>();
    container.Register<IZoneFactory, ZoneFactory>();
    RegisterEach<ScaleDataService, CritService, ZoneApplier, CastBookings>(container);

    container.Register<IEffectFactory, EffectFactory>();
    container.Register<IEffectApplier, EffectApplier>();
    container.Register<IStatusFactory, StatusFactory>();
    container.Register<IBuffsFactory, BuffsFactory>();
    container.Register<IStatsModifierService, StatsModifierService>();
    container.Register<IVulnerabilityStatsChangeFactory, VulnerabilityStatsChangeFactory>();
    RegisterEach<EffectGroupService, FlyDamageViewDataSelector>(container);

    container.Register<IEnemyFactory, EnemyFactory>();
    container.Register<ISummonAllyFactory, SummonAllyFactory>();
    container.Register<ITrapFactory, TrapFactory>();
    container.Register<ITurretFactory, TurretFactory>();
    container.Register<IChampionFactory, ChampionFactory>();
    container.Register<ICastleFactory, CastleFactory>();
    container.Register<IElementFactory, ElementFactory>();
    container.Register<IBattleSkillsFactory, BattleSkillsFactory>();
    container.Register<ILevelSpawnFactory, LevelSpawnFactory>();
    RegisterEach<SummonContainer, SummonSpawnPositionGenerator, EnemySpawnPositionGenerator, EnemyInfoDataService,
                 ElementService, meta::CastleService>(container);

    RegisterEach<BattleLifetimeAnalyzer, BattlefieldService, BattlePointsProgressFactory, BattleNewMonsterInfoService,
                 ChampionCombinationsChecker>(container);

    container.Register<TickableService>();
    container.Register<ui::IInputService, ui::InputService>();
    container.Register<ui::ITopBarsWidgetService, BareTopBars>();
    container.Register<IBattleCardsWindowService, NoCardsWindow>();
    container.Register<IGameStateMachine, NoOtherStates>();
}

} // namespace

// The two callbacks use `_loop`, which is created only near the end of the body. No frame may run
// before that, so nothing in the setup above it may call `Step` or a helper that does.
BattleTest::BattleTest()
    : _fixedPass(Engine::Current().On(Phase::FixedUpdate, [this] { _loop->FixedUpdate(); })),
      _framePass(Engine::Current().On(Phase::Update, [this] { _loop->Update(); })) {
    // Makes the fixed step as long as the frames that `Step` runs, so the fixed and the ordinary
    // pass move on by the same amount of time.
    Time::SetFixedDeltaTime(StepSeconds);

    DependencyResolver& resolver = DiWrapper::Resolver();
    RegisterServices(resolver.Container());
    resolver.AddResolved<GameContext>(Game);
    // These three are components and have to live on a scene object, so they are created there and
    // handed over as ready instances, ahead of the first `Get` below.
    resolver.AddResolved<ui::UiRoot>(SceneObject::Create("UiRoot").AddComponent<ui::UiRoot>());
    resolver.AddResolved<ui::ICameraService>(SceneObject::Create("Cameras").AddComponent<ui::CameraService>());
    resolver.AddResolved<EnemyContainer>(SceneObject::Create("Enemies").AddComponent<EnemyContainer>());

    // Code that reaches these services through global hooks, not through the container, must find
    // them before tables and prefabs are loaded.
    Hooks::Set(Get<data::IIdentifierService>());
    Hooks::Set(Get<data::IPrefabFactory>());
    Hooks::Set<data::IPathSources>(Get<TablePaths>());
    CooldownEntityExtensions::Construct(Get<ScaleDataService>());
    // `LoadAll` comes first, so that the test's own rows are filled in after it.
    Get<IStaticDataService>().LoadAll();
    UseRealTexts();
    FillTables();
    LoadField(Get<BattlefieldService>());
    // The spawn area belongs to the loaded battlefield, so this has to follow `LoadField`.
    Get<EnemySpawnPositionGenerator>().Construct(*Get<BattlefieldService>().Current().EnemySpawnArea);

    _loop = DiWrapper::Create<BattleLoopState>();
    StartBattle();
}

BattleTest::~BattleTest() = default;

// Fills the tables with rows that refer to one another by name or number, so renaming a row means
// following its uses. For example, the effect `spores` names zone 1, that zone names the ability
// `infect`, `infect` brings the status `poison`, and `poison` names the ability `sting`, which
// strikes with the default effect `hit`.
void BattleTest::FillTables() {
    // The names tell the values: `n10` is 10, `half` is 0.5 and `most` is 0.75. `odd` is 12.9, for
    // tests that need a number that isn't whole.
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
    Fill<data::CommonConstantsConfig>(R"(
        rarity_scales_units | Health:n1,Attack:n1,AttackSpeed:n1
        rarity_scales_summons | Health:n1,Attack:n1
        rarity_scales_skills_effects | Damage:n1
        base_movement_speed | 1
        element_damage_increase_value | 0.25
        wave_bar_delay | 1
        battle_points_partlinear | n10
        battle_points_limit_partlinear | n2)");
    // Round numbers keep expected damage easy to work out: `hit` starts from 10, the rows named
    // after a damage type from 100 and `slay` from 1000. `steam` carries two elements at once, and
    // `broken` has the type `Unknown`. The rows `burst`, `curse`, `hex` and `shards` name
    // abilities that are defined further down.
    Fill<EffectsConfig>(R"(
        hit | Damage | Physic | n10:AttackDamageScale | | | | |
        slay | Damage | Physic | n1000 | | | | |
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
        mire | Slow | n100 | half | | | |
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

    // The monsters below attack with this one, so its layers are the castle and allies in place of
    // the default `EnemyMelee`.
    Define({.Id = "claw", .Targets = "AbilityProducerTarget", .Series = 0, .Layers = "Castle,Ally"});
    Define({.Id = "zap", .Series = 0});
    Define({.Id = "flame", .Effects = "Fire"});
    // `sting` and `infect` select no targets of their own, since they are set off by a status and
    // a zone.
    Define({.Id = "sting", .Targets = "None"});
    Define({.Id = "infect", .Targets = "None", .Effects = "", .Statuses = "poison"});
    Define({.Id = "shard", .Selection = R"({"ChangeTargetsEveryCast":true})"});
    // Needs no target: it strikes through a hit area with a radius of 2. The trap and the effects
    // `burst` and `curse` use it.
    Define({.Id = "blast", .Type = "AbilityWithoutTarget", .Armament = "HitArea", .HitArea = R"({"Radius":"2"})"});

    Fill<MonstersConfig>(R"(
        1 | Dummy | Slime | Slime | Melee | Common | n1000 | claw | | n0 | n2 | Random | 0 | 1 | 0 | 0.6 | 2 | | | | 0
        2 | Walker | Goblin | Goblin | Melee | Common | n1000 | claw | | n2 | n2 | Random | 0 | 1 | 0 | 0.6 | 2 | | | | 0
        3 | Boss | Ogre | Ogre | Melee | Boss | n1000 | claw | | n0 | n2 | Middle | -1 | 1 | 0 | 1 | 2 | ShockWave | Freeze | Fire:2,Ice:0.5,Light:0,Fire:9 | 0
        4 | Undead | Skeleton | Skeleton | Melee | Common | n1000 | claw | | n0 | n2 | Random | 0 | 2 | 1 | 0.6 | 2 | | | | 0
        5 | Ranger | Imp | Imp | Ranged | Common | n1000 | claw | | n0 | n2 | Random | 0 | 1 | 0 | 3 | 2 | | | | 0)");
    Fill<meta::ChampionsConfig>(R"(
        1 | Fighter | Wren | Wren | Wren | n1 | 1 | zap | Common | {"StatType":"ChampionStats"}
        2 | Mage | Cinder | Cinder | Cinder | n1 | 1 | flame | Common | {"StatType":"ChampionStats"})");
    Fill<AlliesConfig>("1 | Squire | Squire | n100 | claw | | n2 | 0.6 | 6 | 1");
    Fill<TurretsConfig>("1 | Coil | Coil | Coil | 1 | Coil | n1 | zap | 3:TurretLifetimeScale");
    Fill<TrapsConfig>("1 | Catapult | Catapult | n100 | 20 | Catapult | blast | n100");
    Fill<ZonesConfig>("1 | infect | 0.25 | | 0.75 | | EnemyMelee | 2 | 0 | 0 | 0 | 0 | Spores | fx_skill_red_target");
    Fill<CombinationsConfig>("Fire | flame");
    Fill<meta::CastleConfig>("1 | 1000 | 0 | 0 | 0 | 0 | 0");
    // This is an ordinary string, not a raw one, so `\n` is a real line break and the text holds
    // two rows: pattern 1 with monster 1 three times, and pattern 2 with the boss, monster 3.
    Fill<WavePatternsConfig>("1 | 1,1,1 \n 2 | 3");
    Fill<LevelsConfig>("1 | 2 | 1,2 | 1,1 | Resource:1:Gold | Resource:1:Gold | Resource:1:Gold | 1.5 | Meadow");
}

// Entering the loop creates the level's spawner, and destroying it at once keeps the level's waves
// out, so a test meets the enemies it creates itself. `Single` makes the test fail here if `Enter`
// leaves no spawner or more than one.
void BattleTest::StartBattle() {
    Get<BattleLifetimeAnalyzer>().RegisterBattleStart(1);
    _loop->Enter();
    Single(GameMatcher::LevelSpawner).Destroy();
}

// The destructor doesn't call this, so a test that is about leaving a battle has to do it itself.
void BattleTest::EndBattle() {
    _loop->EndExit();
}

// Runs frames of `StepSeconds` each, so three steps move the battle on by three times that. With a
// count of zero or less nothing happens.
void BattleTest::Step(int count) {
    for (int i = 0; i < count; ++i)
        TheEngine.RunFrame(StepSeconds);
}

// Creates a level 1 monster from its row in `MonstersConfig` through the real factory, with the
// row's stats and ability. One frame has already run when it returns; use `NewEnemy` for a target
// without any of that. The list of names tells the stats factory which table cell the monster is
// taken from.
GameEntity& BattleTest::Spawn(Monster monster, Vector3 position) {
    GameEntity& enemy = Get<IEnemyFactory>().CreateEnemy(
        position,
        Get<IStatsFactory>().GetEnemyStats(monster, 1, std::nullopt, {"WavePatterns", "wave", "1", "MonsterIds"}));
    Step();
    return enemy;
}

// The view is Wren's whichever hero is asked for, so only the stats and the ability follow `hero`.
// The champion stands at z -11, just behind the castle's box, which ends at -10.5.
GameEntity& BattleTest::Hire(Hero hero) {
    SceneObject& view = Get<data::IPrefabFactory>().Get(nullptr, "Units/Champions/", "Wren", Vector3(0, 0, -11));
    GameEntity& champion = Get<IChampionFactory>().CreateChampion(view.RequireComponent<EntityBehaviour>(), hero, 1,
                                                                  meta::UnitRarity::Common, {});
    Step();
    return champion;
}

// Gives the entity a position without a scene object. Unlike `Spawn` and `NewEnemy` it runs no
// frame, so more components can be added before any system sees the entity.
GameEntity& BattleTest::NewEntityAt(Vector3 position) {
    return NewEntity().AddPhysicObject(VirtualPhysicObject::At(position));
}

// Puts an enemy together by hand, with default stats and no ability, so it suits tests that need
// only something to hit. All three health values start at `Health`, which makes it unhurt with no
// damage pending.
GameEntity& BattleTest::NewEnemy(Vector3 position) {
    GameEntity& enemy = NewEntity().SetEnemy().AddEnemyStats(EnemyStats{}).AddTargetBuffer({});
    // Only the path, `Test/Enemy`, and the place of the view are set here; the frame run by `Step`
    // lets the systems act on them before the test gets the enemy.
    enemy.AddViewPathFolder("Test/").AddViewName("Enemy").AddViewWorldPosition(position);
    enemy.AddMaxHp(Health).AddCurrentHp(Health).AddPotentialHp(Health);
    Step();
    return enemy;
}

// Keeps the text of all rows so far and fills the table from the whole of it, so earlier abilities
// stay available. After the seven rows of `FillTables`, the next call passes eight. An id that is
// already in use isn't checked for.
void BattleTest::Define(const AbilityRow& row) {
    _abilityRows += row.Text();
    Fill<AbilitiesConfig>(_abilityRows);
}

// Any `Id` in the row is replaced by `given1`, `given2` and so on, so the same row can be given
// twice without a clash. The row must be defined before its stats are asked for. No frame runs
// here, so the caller can still add to the ability before it acts.
GameEntity& BattleTest::Give(const GameEntity& unit, AbilityRow row) {
    row.Id = fmt::format("given{0}", ++_givenCount);
    Define(row);
    return Get<IAbilityFactory>().CreateAbility(Get<IStatsFactory>().GetAbilityStats(row.Id, unit), unit.Id(),
                                                unit.Position());
}

void BattleTest::Strike(const GameEntity& unit, const GameEntity& target, const std::string& effects,
                        const std::string& statuses) {
    // With `None` the ability looks for no target itself, and the target is set by hand before the
    // first frame. This way the strike goes to `target` even if another enemy is nearer.
    Give(unit, {.Targets = "None", .Effects = effects, .Statuses = statuses}).AddTargetId(target.Id());
    // The ability and its effects get three frames to play out; what takes longer isn't done when
    // this returns.
    Step(3);
}

// Measures the health lost over the three frames of `Strike`: 1000 before and 990 after gives 10.
// Healing gives a negative number, and anything else that changes the target's health in those
// frames is counted too. The target's entity has to outlast the strike, as its health is read
// again afterwards.
float BattleTest::DamageFrom(const GameEntity& unit, const GameEntity& target, const std::string& effects) {
    const float before = target.CurrentHp();
    Strike(unit, target, effects);
    return before - target.CurrentHp();
}

GameEntity& BattleTest::Single(const Matcher& matcher) const {
    // Both none and several are failures, so a test can't go on with an arbitrary match, and
    // `First` isn't asked for an entity when there is none.
    if (Count(matcher) != 1)
        Fail("Expected one such entity, but there are {0}", Count(matcher));
    return *All(matcher).First();
}

} // namespace tests
