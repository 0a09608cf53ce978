/*
 * Registers what a battle runs on: the game context, the state machine and its factories, the
 * services, the factories of units and effects, and some of the windows. An entry with two types
 * binds an interface to the class behind it, and an entry with one type makes the class its own
 * key. The method does nothing but register, so the work starts when these types are asked for.
 */
#include "app/modules/Modules.h"
#include "battle/abilities/AbilityFactory.h"
#include "battle/abilities/areas/ZoneApplier.h"
#include "battle/abilities/areas/ZoneFactory.h"
#include "battle/abilities/armaments/ArmamentFactory.h"
#include "battle/abilities/casting/CastBookings.h"
#include "battle/abilities/damage/CritService.h"
#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectApplier.h"
#include "battle/effects/EffectFactory.h"
#include "battle/effects/EffectGroupService.h"
#include "battle/effects/FlyDamageViewDataSelector.h"
#include "battle/effects/StatChanges.h"
#include "battle/effects/StatsModifierService.h"
#include "battle/effects/buffs/BuffsFactory.h"
#include "battle/effects/statuses/StatusFactory.h"
#include "battle/frame/hud/UIFeature.h"
#include "battle/frame/movement/GroundFeature.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/ScalesSetuper.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/frame/views/EntityViewFactory.h"
#include "battle/model/GameContext.h"
#include "battle/model/PhysicsService.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/cards/BattleCardService.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/cards/UnlockEpicCardWindow.h"
#include "battle/session/hud/BattleNewMonsterInfoService.h"
#include "battle/session/hud/BattleWindowPresenter.h"
#include "battle/session/points/BattlePointsProgressFeature.h"
#include "battle/session/skills/BattleSkillsFactory.h"
#include "battle/units/castle/CastleFactory.h"
#include "battle/units/champions/ChampionFactory.h"
#include "battle/units/elements/ElementService.h"
#include "battle/units/enemies/EnemyFactory.h"
#include "battle/units/enemies/LevelSpawnFactory.h"
#include "battle/units/summons/SummonAllyFactory.h"
#include "battle/units/summons/SummonContainer.h"
#include "battle/units/summons/SummonSpawnPositionGenerator.h"
#include "battle/units/traps/TrapFactory.h"
#include "battle/units/turrets/TurretFactory.h"
#include "battle/units/turrets/TurretSlotCollectionService.h"
#include "framework/states/GameStateMachine.h"
#include "framework/systems/SystemFactory.h"

namespace app {

using namespace battle;

// GameContext is not built for the container: its entry takes a function that returns the address
// of the context in Contexts::SharedInstance(). Services that get it from here therefore share
// their entities with code that goes through Contexts directly.
void BattleModuleInitializer::Initialize() {
    // Infrastructure
    Register<GameContext>([] { return &Contexts::SharedInstance().Game; });
    // To exchange one of these classes, change the second type; code that asks for the interface
    // stays as it is.
    Register<IGameStateMachine, GameStateMachine>();
    Register<IStateFactory, StateFactory>();
    Register<ISystemFactory, SystemFactory>();
    Register<IEntityViewFactory, EntityViewFactory>();

    // Services
    Register<ICollisionRegistry, CollisionRegistry>();
    Register<IPhysicsService, PhysicsService>();
    Register<IStaticDataService, StaticDataService>();
    Register<IEffectApplier, EffectApplier>();
    // Known by its class, unlike the effect applier above, so its users name ZoneApplier itself.
    Register<ZoneApplier>();
    Register<IChampionBattleClickHandler, ChampionBattleClickHandler>();
    Register<ITurretBattleClickHandler, TurretBattleClickHandler>();
    // BattleCardsApplier and TurretSlotCollectionService are registered by MainModuleInitializer,
    // though their headers are included here. Look there before adding either to this list.
    Register<BattleCardService>();
    Register<IScalesSetuper, ScalesSetuper>();
    Register<EffectGroupService>();
    Register<ElementService>();
    // The menu needs this one too: BattleLevelSelectorPresenter takes a BattlefieldService in its
    // constructor, so the entry cannot be dropped or made private to the battle without a change
    // there.
    Register<BattlefieldService>();
    Register<FlyDamageViewDataSelector>();
    Register<IAbilityDataProvider, AbilityDataProvider>();
    Register<CritService>();
    Register<ScaleDataService>();
    Register<BattleNewMonsterInfoService>();
    Register<InitializeChampionInBattleSystem>();
    Register<SummonContainer>();
    Register<SummonSpawnPositionGenerator>();
    Register<CastBookings>();

    // Factories
    Register<IStatsModifierService, StatsModifierService>();
    Register<IVulnerabilityStatsChangeFactory, VulnerabilityStatsChangeFactory>();
    // Enemies and the spawns of a level have a factory each, so they can be exchanged separately.
    Register<IEnemyFactory, EnemyFactory>();
    Register<ILevelSpawnFactory, LevelSpawnFactory>();
    Register<IAbilityFactory, AbilityFactory>();
    Register<IArmamentFactory, ArmamentFactory>();
    Register<IEffectFactory, EffectFactory>();
    Register<IBuffsFactory, BuffsFactory>();
    Register<ICastleFactory, CastleFactory>();
    Register<IChampionFactory, ChampionFactory>();
    Register<IZoneFactory, ZoneFactory>();
    Register<ITurretFactory, TurretFactory>();
    Register<ITrapFactory, TrapFactory>();
    Register<ISummonAllyFactory, SummonAllyFactory>();
    Register<IStatusFactory, StatusFactory>();
    Register<IBarsFactory, BarsFactory>();
    Register<IGroundFactory, GroundFactory>();
    Register<IBattleSkillsFactory, BattleSkillsFactory>();
    Register<IElementFactory, ElementFactory>();
    // The one factory in this group without an interface. Putting another class in its place means
    // changing the code that asks for it as well.
    Register<BattlePointsProgressFactory>();

    // Windows
    Register<IBattleWindowService, BattleWindowPresenter>();
    // The result and cards windows have no line in this group, because their presenters differ
    // between the debug and the release module. One of those two has to be used together with this
    // module.
    Register<IUnlockEpicCardWindowService, UnlockEpicCardWindowPresenter>();
    // Asked for by its class, while the two windows above are asked for by interface.
    Register<QuitBattleWindowService>();
}

} // namespace app
