/*
 * Registers the services of the main scene: cameras, windows, the world, the shop, upgrades,
 * quests and cheats. The work is split into helpers by area, and they do nothing but register. A
 * window is as a rule bound as an interface to its presenter, so code that opens it need not know
 * the presenter. Saves, resources and tables come from the core and config modules, on which the
 * classes here depend.
 */
#include "app/cheats/CheatsWindow.h"
#include "app/loading/MainSceneLoader.h"
#include "app/menu/MainWindowPresenter.h"
#include "app/menu/chests/ClaimBattleStarRewardsService.h"
#include "app/menu/upgrades/UpgradeDataService.h"
#include "app/modules/Modules.h"
#include "app/rateus/RateUsPushService.h"
#include "app/rateus/RateUsWindow.h"
#include "app/settings/PrivacyWindow.h"
#include "app/settings/SettingsWindow.h"
#include "app/world/WorldAnimator.h"
#include "app/world/WorldService.h"
#include "battle/frame/damagetypes/AbilityEffectsExtractor.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "battle/units/enemies/EnemyContainer.h"
#include "battle/units/enemies/EnemySpawnPositionGenerator.h"
#include "battle/units/turrets/TurretSlotCollectionService.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/celebration/RarityUpgradeWindow.h"
#include "meta/collection/city/BuildingInfoWindowPresenters.h"
#include "meta/collection/city/CityBusters.h"
#include "meta/collection/city/ConstructionWindow.h"
#include "meta/collection/city/GoldMiner.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "meta/collection/summons/SummonsService.h"
#include "meta/collection/units/CharacteristicsService.h"
#include "meta/progression/battlepass/BattlePassService.h"
#include "meta/progression/battlepass/BattlePassWindow.h"
#include "meta/progression/battlepass/PremiumPassWindow.h"
#include "meta/progression/chests/ChestOpenWindowPresenter.h"
#include "meta/progression/premium/ActivateWindows.h"
#include "meta/progression/premium/PremiumRoadMapWindow.h"
#include "meta/progression/quests/ChestCollectionPresenter.h"
#include "meta/progression/quests/QuestCardCollectionPresenter.h"
#include "meta/progression/quests/QuestTaskDetailsWindow.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "meta/progression/quests/QuestWindowPresenter.h"
#include "meta/progression/quests/QuestsService.h"
#include "meta/progression/roadmap/RoadmapWindowPresenter.h"
#include "meta/shop/bank/BankWindow.h"
#include "meta/shop/lots/BankLotsService.h"
#include "meta/shop/lots/DailyLotsService.h"
#include "meta/shop/lots/LotViews.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/offers/OfferPushService.h"
#include "meta/shop/offers/OfferWindow.h"
#include "meta/shop/promotions/PromoActionService.h"
#include "meta/shop/recharge/RechargeService.h"
#include "meta/shop/servergifts/ServerRewardsService.h"
#include "ui/camera/CameraService.h"
#include "ui/camera/CameraShaker.h"
#include "ui/camera/CameraTextureService.h"
#include "ui/dialogs/InsufficientResourceWindow.h"
#include "ui/dialogs/RemoveProgressWindow.h"
#include "ui/fly/FlyIconService.h"
#include "ui/fly/FlyTextService.h"
#include "ui/popups/PushWindowService.h"
#include "ui/rewards/ClaimRewardWindowService.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/widgets/TopBarsWidget.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/UiVfxFactory.h"
#include "ui/windows/WindowManager.h"

namespace app {

// RegisterEffectServices and RegisterWindowServices are missing here because RegisterUiServices
// calls them. A call from here as well would register their entries twice.
void MainModuleInitializer::Initialize() {
    RegisterSceneServices();
    RegisterUiServices();
    RegisterGameServices();
    RegisterQuestsServices();
    RegisterCheatServices();
}

// Two of these three entries are objects of the scene, so they can be resolved only while a scene
// that holds them is loaded.
void MainModuleInitializer::RegisterSceneServices() {
    Register<MainSceneLoader>();
    // Found in the scene as a CameraService but offered as ICameraService, so users depend on the
    // interface alone.
    RegisterFromScene<ui::ICameraService, ui::CameraService>();
    // A battle class that BattleModuleInitializer does not register. The battle relies on this
    // entry, and so on the main scene having such an object.
    RegisterFromScene<battle::EnemyContainer>();
}

void MainModuleInitializer::RegisterUiServices() {
    // The root is part of the scene too, while the services below are ordinary classes.
    RegisterFromScene<ui::UiRoot>();
    Register<ui::FlyTextService>();
    Register<ui::FlyIconService>();
    RegisterEffectServices();
    RegisterWindowServices();
    Register<meta::SmallLotViewBuilder>();
}

void MainModuleInitializer::RegisterEffectServices() {
    Register<ui::UiVfxFactory>();
    Register<ui::ICameraShaker, ui::CameraShaker>();
}

// For a new window, bind its interface to its presenter, as most lines here do. The roadmap and
// claim reward windows have a service class between the two, and so need a second entry for the
// presenter.
void MainModuleInitializer::RegisterWindowServices() {
    Register<ui::WindowManager>();
    Register<IPrivacyWindowService, PrivacyWindowPresenter>();
    Register<IRateUsWindowService, RateUsWindowPresenter>();
    Register<ui::IRemoveProgressWindowService, ui::RemoveProgressWindowWindowPresenter>();
    Register<RateUsPushService>();
    Register<IMainWindowService, MainWindowPresenter>();
    Register<ui::ITopBarsWidgetService, ui::TopBarsWidgetPresenter>();
    Register<ISettingsWindowService, SettingsWindowPresenter>();
    Register<meta::IRarityUpgradeWindowService, meta::RarityUpgradeWindowPresenter>();
    Register<meta::IQuestWindowService, meta::QuestWindowPresenter>();
    Register<meta::IQuestTaskDetailsWindowService, meta::QuestTaskDetailsWindowPresenter>();
    // The interface leads to a service class, and no presenter for the bank is registered in this
    // module.
    Register<meta::IBankWindowService, meta::BankWindowService>();
    Register<meta::RoadmapWindowPresenter>();
    // RoadmapWindowService answers for the interface, and the presenter above is known by its
    // class. Binding the interface straight to the presenter would pass the service by.
    Register<meta::IRoadmapWindowService, meta::RoadmapWindowService>();
    Register<meta::IPremiumRoadmapWindowService, meta::PremiumRoadmapWindowPresenter>();
    Register<meta::IPremiumRoadmapActivateWindowService, meta::PremiumRoadmapActivateWindowPresenter>();
    Register<meta::IBattlePassWindowService, meta::BattlePassWindowPresenter>();
    // A presenter without a window interface of its own; its users ask for the class.
    Register<meta::BattlePassStepsCorePresenter>();
    Register<meta::IPremiumPassWindowService, meta::PremiumPassWindowPresenter>();
    Register<meta::IPremiumPassActivateWindowService, meta::PremiumPassActivateWindowPresenter>();
    Register<ui::ClaimRewardWindowPresenter>();
    // The same split as for the roadmap: the service stands behind the interface, and the
    // presenter has its own entry above.
    Register<ui::IClaimRewardWindowService, ui::ClaimRewardWindowService>();
    // This line and the next five are the info windows of the buildings. Each has its own
    // interface, so a user asks for just the window it opens. BuildingInfoModel, from the same
    // header, is registered by CityModuleInitializer, so the two modules belong together.
    Register<meta::IForgeInfoWindowService, meta::ForgeInfoWindowPresenter>();
    Register<meta::IGoldMineInfoWindowService, meta::GoldMineInfoWindowPresenter>();
    Register<meta::IArchersTowerInfoWindowService, meta::ArchersTowerInfoWindowPresenter>();
    Register<meta::IMysteriousSourceInfoWindowService, meta::MysteriousSourceInfoWindowPresenter>();
    Register<meta::IWorkshopInfoWindowService, meta::WorkshopInfoWindowPresenter>();
    Register<meta::ITownHallInfoWindowService, meta::TownHallInfoWindowPresenter>();
    Register<meta::IConstructionWindowService, meta::ConstructionWindowPresenter>();
    Register<meta::IChestOpenWindowService, meta::ChestOpenWindowPresenter>();
}

// Five battle classes are registered here and not in BattleModuleInitializer, among them
// BattleCardsApplier and EnemySpawnPositionGenerator. A change to the battle's bindings may
// therefore have to be made in this method.
void MainModuleInitializer::RegisterGameServices() {
    Register<meta::CastleService>();
    Register<meta::ChampionBattleSlotCollectionService>();
    Register<battle::AbilityEffectsExtractor>();
    Register<meta::CharacteristicsService>();
    Register<meta::CharacteristicCalculator>();
    Register<battle::TurretSlotCollectionService>();
    // Its constructor needs the save service from CoreModuleInitializer, and CastleConfig and
    // ArcherConstantsConfig from ConfigModuleInitializer. Those entries have to exist before it is
    // first asked for.
    Register<UpgradeDataService>();
    // Registered by class because BattleLevelSelectorPresenter, for one, takes the class itself.
    Register<ui::TutorialService>();
    // The debug key must lead to the same object as the line above, or a tutorial changed through
    // it would not change for the player.
    Register<ui::ITutorialService_Debug, ui::TutorialService>();
    Register<ui::CameraTextureService>();
    Register<WorldService>();
    // The one scene object in this group. WorldService above is an ordinary class, so it can exist
    // where the animator cannot.
    RegisterFromScene<WorldAnimator>();
    Register<meta::CityBusters>();
    Register<meta::GoldMiner>();
    Register<battle::BattleCardsApplier>();
    Register<battle::ChampionCombinationsChecker>();
    Register<battle::EnemySpawnPositionGenerator>();
    Register<meta::IBattlePassService, meta::BattlePassService>();
    // A window bound outside RegisterWindowServices, as is IOfferWindowService below. Look in both
    // methods when searching for the presenter of a window.
    Register<ui::IInsufficientResourceService, ui::InsufficientResourceWindowPresenter>();
    Register<meta::CityBuyer>();
    Register<meta::PromoActionService>();
    Register<meta::RechargeService>();
    Register<ui::PushWindowService>();
    // BattleLevelSelectorPresenter takes this service for the star chests of a level.
    Register<ClaimBattleStarRewardsService>();
    Register<meta::SummonsService>();
    Register<meta::SummonRewardsGenerator>();
    Register<meta::OfferGroupsService>();
    Register<meta::OfferGroupsUpdater>();
    Register<meta::OfferPushService>();
    Register<meta::IOfferWindowService, meta::OfferWindowPresenter>();
    Register<meta::DailyLotsService>();
    Register<meta::BankLotsService>();
    Register<meta::BankGroupsService>();
    Register<meta::ServerRewardsService>();
}

// Holds the logic of the quests and the presenters of their cards and chests. The quest windows
// are bound in RegisterWindowServices, and the tables of quests, conditions and chests in
// ConfigModuleInitializer, so a change to quests often touches all three places.
void MainModuleInitializer::RegisterQuestsServices() {
    Register<meta::QuestTaskTracker>();
    Register<meta::IQuestsService, meta::QuestsService>();
    // Quests, their cards and their conditions have a factory each, all behind interfaces, so one
    // can be exchanged without the others.
    Register<meta::IQuestFactory, meta::QuestFactory>();
    Register<meta::IQuestCardFactory, meta::QuestCardFactory>();
    Register<meta::ChestCollectionPresenter>();
    Register<meta::IConditionFactory, meta::ConditionFactory>();
    Register<meta::QuestCardCollectionPresenter>();
}

// Keeps to the pattern of the other windows: code that opens the cheats window knows the interface
// and not the presenter.
void MainModuleInitializer::RegisterCheatServices() {
    Register<ICheatsWindowService, CheatsWindowPresenter>();
}

} // namespace app
