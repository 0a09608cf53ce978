#include "support/BattleTest.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/areas/ZoneApplier.h"
#include "battle/abilities/areas/ZoneFactory.h"
#include "battle/abilities/armaments/ArmamentFactory.h"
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
#include "battle/frame/tables/ZonesConfig.h"
#include "battle/frame/views/EntityViewFactory.h"
#include "battle/model/PhysicsService.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/enemies/EnemyContainer.h"
#include "battle/units/enemies/EnemyFactory.h"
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
#include "engine/render/Camera.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/city/CityBusters.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "support/FakeProgress.h"
#include "ui/camera/CameraService.h"
#include "ui/camera/CameraShaker.h"
#include "ui/windows/UiRoot.h"

namespace tests {

using namespace battle;

namespace {

template <class... Services>
void RegisterEach(DependencyContainer& container) {
    (container.Register<Services>(), ...);
}

void RegisterServices(DependencyContainer& container) {
    RegisterEach<AbilitiesConfig, EffectsConfig, StatusesConfig, BuffsConfig, ZonesConfig, BattleSkillsConfig,
                 LevelsConfig, WavePatternsConfig, MonstersConfig, AlliesConfig, TrapsConfig, TurretsConfig,
                 meta::ChampionsConfig, meta::BuildingsConfig, data::CommonConstantsConfig>(container);

    container.Register<ITimeService, EngineTimeService>();
    container.Register<ISystemFactory, SystemFactory>();
    container.Register<data::IIdentifierService, data::IdentifierService>();
    container.Register<data::IPrefabFactory, data::PrefabFactory>();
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
    RegisterEach<ScaleDataService, CritService, ZoneApplier>(container);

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
    RegisterEach<SummonContainer, SummonSpawnPositionGenerator>(container);

    RegisterEach<BattleLifetimeAnalyzer, BattlefieldService>(container);
}

Subscription Tick(Phase phase, ecs::Systems& root) {
    return Engine::Current().On(phase, [&root] {
        root.Execute();
        root.Cleanup();
    });
}

} // namespace

BattleTest::BattleTest()
    : _fixedPass(Tick(Phase::FixedUpdate, _fixedRoot)), _framePass(Tick(Phase::Update, _frameRoot)) {
    Time::SetFixedDeltaTime(StepSeconds);

    DependencyResolver& resolver = DiWrapper::Resolver();
    RegisterServices(resolver.Container());
    resolver.AddResolved<GameContext>(Game);
    resolver.AddResolved<ui::UiRoot>(SceneObject::Create("UiRoot").AddComponent<ui::UiRoot>());
    resolver.AddResolved<ui::ICameraService>(SceneObject::Create("Cameras").AddComponent<ui::CameraService>());
    resolver.AddResolved<EnemyContainer>(SceneObject::Create("Enemies").AddComponent<EnemyContainer>());

    Hooks::Set(Get<data::IIdentifierService>());
    CooldownEntityExtensions::Construct(Get<ScaleDataService>());
    Get<IStaticDataService>().LoadAll();
}

void BattleTest::Step(int count) {
    for (int i = 0; i < count; ++i)
        TheEngine.RunFrame(StepSeconds);
}

GameEntity& BattleTest::NewEntityAt(Vector3 position) {
    return NewEntity().AddPhysicObject(VirtualPhysicObject::At(position));
}

void BattleTest::Start(const std::shared_ptr<ecs::ISystem>& system, ecs::Systems& root) {
    root.Add(system);
    if (auto* initializing = dynamic_cast<IInitializeSystem*>(system.get()))
        initializing->Initialize();
}

} // namespace tests
