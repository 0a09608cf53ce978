/*
 * Brings up the game around the main scene and opens it to the player in two phases. Load warms
 * the pools, loads the scene, fills in default data, wires services and components, starts audio
 * and the session, and shows the main window, all with input blocked. OnEnvironmentComplete then
 * asks for the battle environment and passes a callback, which hides the loading screen, enters
 * the first game state and offers the push windows. Much of the wiring goes through static hooks
 * and Init calls, so the order of the steps matters.
 */
#include "app/environments/MainEnvironment.h"

#include "app/environments/StartupChain.h"
#include "app/loading/LoadingProgressService.h"
#include "app/loading/MainSceneLoader.h"
#include "app/loading/PoolPrewarmer.h"
#include "app/menu/IMainWindowService.h"
#include "app/modules/Modules.h"
#include "app/raid/FastRaidResultService.h"
#include "app/rateus/RateUsPushService.h"
#include "app/world/WorldService.h"
#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "battle/session/states/BattleEndStates.h"
#include "battle/session/states/MenuStates.h"
#include "battle/session/testing/LevelTestDebugger.h"
#include "battle/session/testing/TestLevelsConfig.h"
#include "battle/units/enemies/CharacterAnimator.h"
#include "battle/units/enemies/EnemySpawnPositionGenerator.h"
#include "battle/units/turrets/TurretSlotCollectionService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/prefabs/VfxFactory.h"
#include "data/resources/InitDefaultResourceService.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/ResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "data/rewards/ApplyRewardService.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/di/DiWrapper.h"
#include "framework/states/GameStateMachine.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "meta/collection/city/CityBusters.h"
#include "meta/collection/city/CityService.h"
#include "meta/collection/info/IUnitInfoWindowService.h"
#include "meta/collection/runes/RuneItem.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/runes/RuneStoneMergeCalculator.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/progression/battlepass/IBattlePassService.h"
#include "meta/progression/battlepass/IPremiumPassWindowService.h"
#include "meta/progression/chests/ChestViews.h"
#include "meta/progression/quests/IQuestsService.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "meta/progression/roadmap/IPremiumRoadmapWindowService.h"
#include "meta/shop/adrewards/IRewardForAdsService.h"
#include "meta/shop/offers/OfferGroupsUpdater.h"
#include "meta/shop/offers/OfferPushService.h"
#include "meta/shop/recharge/RechargeService.h"
#include "meta/shop/servergifts/ServerRewardsService.h"
#include "services/analytics/AnalyticsInit.h"
#include "services/audio/AudioPlayer.h"
#include "services/audio/SoundData.h"
#include "services/audio/VolumeController.h"
#include "services/auth/AuthService.h"
#include "services/progress/PlayerProgress.h"
#include "services/timers/TimersUpdateService.h"
#include "ui/bars/ResourceBarsContainer.h"
#include "ui/camera/CameraService.h"
#include "ui/camera/CameraTextureService.h"
#include "ui/fly/FlyTextService.h"
#include "ui/input/IInputService.h"
#include "ui/input/InputBlocker.h"
#include "ui/popups/PushWindowService.h"
#include "ui/rewards/IClaimRewardWindowService.h"
#include "ui/rewards/RewardItem.h"
#include "ui/rewards/UnlockItems.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/widgets/TopBarsWidget.h"

namespace app {

REGISTER_CLASS(LatticeEnvironment, MainEnvironment)

namespace {

constexpr float MusicFadeInSeconds = 1;

} // namespace

void MainEnvironment::FillModules() {
    Add<MainModuleInitializer>();
    Add<BattleModuleInitializer>();
    Add<CityModuleInitializer>();
    Add<MonsterModuleInitializer>();
    Add<SquadModuleInitializer>();
    Add<UnitsInfoModuleInitializer>();
    Add<RewardForAdsModuleInitializer>();
    Add<EnemyInfoModuleInitializer>();
    Add<NewUnitModuleInitializer>();
    Add<FastRaidResultModuleInitializer>();
    Add<RuneStonesModuleInitializer>();
    Add<CustomDailyRewardModuleInitializer>();
}

Task<> MainEnvironment::Load(ProgressNode /*progressNode*/) {
    // Input stays blocked until the last line of this method. Both calls must use the same key,
    // and a new early return between them would have to remove the blocker too.
    Resolve<ui::InputBlocker>().AddBlocker(InputBlockKey);
    co_await PrewarmPools();
    co_await LoadMainScene();

    // These five steps build on each other. Default resources are there before the resource bars
    // are constructed. InitGameServices sets up the top bars that the castle is given in
    // InitGameComponents, and the sound data that StartAudio asks for.
    InitDefaultData();
    InitGameServices();
    InitGameComponents();
    StartAudio();
    StartSession();

    // Groups that no longer exist are dropped first, so the update works on those that are left.
    Resolve<meta::OfferGroupsUpdater>().RemoveNonExistingGroups();
    Resolve<meta::OfferGroupsUpdater>().UpdateActualGroups();
    Resolve<meta::ServerRewardsService>().CheckRewardsToClaim();

    // A result that the game was closed on still tells the tutorials how its battle ended, before the menu shows
    // as it would have on closing it.
    battle::SendResultTriggers(Resolve<services::ISaveLoadService>());
    // The window is shown while the loading progress is still up; OnBattleEnvironmentReady hides
    // that later.
    Resolve<IMainWindowService>().Show();
    Resolve<ui::InputBlocker>().RemoveBlocker(InputBlockKey);
}

void MainEnvironment::OnEnvironmentComplete() {
    // The callback captures this, so the environment must still exist when the callback runs.
    ContinueStartup(EEnvironmentType::BattleRelease, [this] { return OnBattleEnvironmentReady(); });
}

Task<> MainEnvironment::OnBattleEnvironmentReady() {
    // Input is blocked a second time so that taps do not reach the menu while the loading screen
    // goes away. HideLoading is awaited before the block is lifted.
    Resolve<ui::InputBlocker>().AddBlocker(InputBlockKey);
    Resolve<LoadingProgressService>().SetProgress(LoadingProgressSteps::LoadingCompleted);
    co_await Resolve<LoadingProgressService>().HideLoading();
    Resolve<ui::InputBlocker>().RemoveBlocker(InputBlockKey);

    Resolve<IGameStateMachine>().Enter<battle::ActualizeProgressState>();
    ui::TutorialService::SendTrigger("GameStarted");

    // Quests and the battle pass are initialised before the task for entering the game is sent, so
    // that it does not arrive ahead of them.
    Resolve<meta::IQuestsService>().Initialize();
    Resolve<meta::IBattlePassService>().Initialize();
    Resolve<meta::QuestTaskTracker>().SendEnterGameTask();

    // Registration must come first, since TryShowNextPush can only pick from pushes that have been
    // added.
    RegisterPushWindows();
    Resolve<ui::PushWindowService>().TryShowNextPush(ui::PushWindowService::MainWindow);
}

// Adds four common and three custom pushes, each described by the service it belongs to.
// OfferPushService supplies one of each kind, and its custom one is the random offer.
void MainEnvironment::RegisterPushWindows() {
    auto& pushes = Resolve<ui::PushWindowService>();

    pushes.AddCommonPush(Resolve<meta::RechargeService>().CreatePushWindowDto());
    pushes.AddCommonPush(Resolve<meta::IPremiumPassWindowService>().CreatePushWindowDto());
    pushes.AddCommonPush(Resolve<meta::OfferPushService>().CreatePushWindowDto());
    pushes.AddCommonPush(Resolve<meta::IPremiumRoadmapWindowService>().CreatePushWindowDto());
    pushes.AddCustomPush(Resolve<RateUsPushService>().CreatePushWindowDto());
    pushes.AddCustomPush(Resolve<meta::OfferPushService>().CreateRandomOfferPushWindowDto());
    pushes.AddCustomPush(Resolve<meta::IRewardForAdsService>().CreatePushWindowDto());
}

Task<> MainEnvironment::PrewarmPools() {
    auto& loading = Resolve<LoadingProgressService>();
    // Prewarm is given the concrete factory behind the interface. The cast is to a reference, so
    // an unrelated implementation throws std::bad_cast here instead of passing on a null pointer.
    co_await PoolPrewarmer::Prewarm(&dynamic_cast<data::PrefabFactory&>(Resolve<data::IPrefabFactory>()),
                                    [&](float part) { loading.SetProgress(part, LoadingProgressSteps::PoolsPrewarm); });
    // Marks the whole step as done, whatever fraction the last callback gave.
    loading.SetProgress(LoadingProgressSteps::PoolsPrewarm);
}

Task<> MainEnvironment::LoadMainScene() {
    auto& loading = Resolve<LoadingProgressService>();
    // The lambda refers to loading, a local in this coroutine's frame, which stays alive for as
    // long as the scene load is awaited.
    co_await LoadScene(DiWrapper::Create<MainSceneLoader>(),
                       [&](float part) { loading.SetProgress(part, LoadingProgressSteps::LoadedMainScene); });
    loading.SetProgress(LoadingProgressSteps::LoadedMainScene);
}

void MainEnvironment::InitDefaultData() {
    // Amounts come first, then their maxes, and the restore cycle last, so that it starts with
    // both in place.
    Resolve<data::InitDefaultResourceService>().InitDefaultResources();
    Resolve<data::MaxResourceService>().InitResourceMaxes();
    Resolve<data::RestoreResourceService>().StartRestoreCycle();
    Resolve<IFastRaidResultService>().InitDefaultReward();

    // The merge cache is rebuilt after the rune stones are initialised, so that it is not made
    // from stones that are not set up yet.
    Resolve<meta::IRuneStonesService>().InitRuneStones();
    Resolve<meta::RuneStoneMergeCalculator>().ReinitMergeCache();

    // Champions come before skills: TryInitDefaultSkills takes the champion service and would
    // otherwise be handed it without its defaults.
    Resolve<meta::ChampionService>().TryInitDefaultChampions();
    Resolve<meta::BattleSkillService>().TryInitDefaultSkills(Resolve<meta::ChampionService>());
}

void MainEnvironment::InitGameServices() {
    Resolve<ui::IInputService>().SetCameraService(Resolve<ui::ICameraService>());
    Resolve<ui::CameraTextureService>().Load();
    Resolve<WorldService>().Initialize();
    Resolve<battle::IStaticDataService>().LoadAll();
    ui::ResourceBarsContainer::Construct(Resolve<data::ResourceService>(), Resolve<data::IPrefabFactory>(),
                                         Resolve<ui::ActiveResourceBarsService>(),
                                         Resolve<data::RestoreResourceService>(), Resolve<data::MaxResourceService>(),
                                         Resolve<services::TimersUpdateService>());
    // Must run before InitBattlefield, which asks this service for its widget.
    Resolve<ui::ITopBarsWidgetService>().Init();
    Resolve<services::SoundDataProvider>().Initialize();
    Resolve<meta::CityBusters>().Initialize(Resolve<meta::BuildingsConfig>());

    Resolve<data::ApplyRewardService>().Init(Resolve<meta::IBattlePassService>());
    Resolve<data::RewardClaimer>().Init(Resolve<ui::IClaimRewardWindowService>());
}

void MainEnvironment::InitGameComponents() {
    InitBattlefield();
    Resolve<meta::CityService>().Load();

    Resolve<ui::TutorialService>().Init();
    // Set after Init, so whoever goes through the static instance meets a service that is ready.
    // It also has to be set before Load sends the result triggers.
    ui::TutorialService::SetInstance(Resolve<ui::TutorialService>());

    SetViewHooks();
    battle::LevelTestDebugger::Construct(Resolve<IGameStateMachine>(), Resolve<battle::TestLevelsConfig>());
}

void MainEnvironment::InitBattlefield() {
    Resolve<battle::BattlefieldService>().Load();
    // Until a battle changes it, the castle stands in the sector that the player has reached.
    Resolve<battle::BattlefieldService>().ChangeBg(
        Resolve<services::ISaveLoadService>().Progress().Battles.BattleLevel);
    // Taken after ChangeBg, then shared out among the castle, the champion slots, the turret slots
    // and the enemy spawn positions. CastleView and EnemySpawnArea are dereferenced, so the
    // battlefield must have both.
    const battle::Battlefield& battlefield = Resolve<battle::BattlefieldService>().Current();
    Resolve<meta::CastleService>().Init(*battlefield.CastleView, Resolve<ui::ITopBarsWidgetService>().Widget());
    Resolve<meta::ChampionBattleSlotCollectionService>().Init(battlefield.ChampionSlots);
    Resolve<battle::TurretSlotCollectionService>().Init(battlefield.TowerSlots);
    Resolve<battle::EnemySpawnPositionGenerator>().Construct(*battlefield.EnemySpawnArea);
}

// These calls go to classes, not to objects, so one call serves all the cards, items and animators
// made later. They have to come before the first use of those classes, and here they run ahead of
// the main window.
void MainEnvironment::SetViewHooks() {
    ui::FlyTextService::SetInstance(Resolve<ui::FlyTextService>());
    meta::UnitInfoCard::Construct(Resolve<meta::IUnitInfoWindowService>());
    ui::RewardItem::Construct(Resolve<meta::UnitInfoDataService>(), Resolve<meta::IUnitInfoWindowService>());
    ui::UnitInfoRewardItem::Construct(Resolve<meta::UnitInfoDataService>());
    meta::ChestOpenCard::Construct(Resolve<data::IPrefabFactory>());
    ui::SectorRewardItem::Construct(Resolve<battle::BattlefieldService>());
    meta::RuneItem::Construct(Resolve<meta::RuneStoneBuffsConfig>());
    battle::CooldownEntityExtensions::Construct(Resolve<battle::ScaleDataService>());
    battle::CharacterAnimator::SetVfxFactory(Resolve<data::VfxFactory>());
}

void MainEnvironment::StartAudio() {
    // The volume is set before Play, so the music does not start at some other level.
    Resolve<services::VolumeController>().SetInitialVolume();
    services::AudioPlayer::Play("MenuMusic", MusicFadeInSeconds);
    // Behind the loading screen, since reading it would stall the first frame of a battle.
    Resolve<services::SoundDataProvider>().GetSoundData("BattleMusic").Load();
}

void MainEnvironment::StartSession() {
    auto& saves = Resolve<services::ISaveLoadService>();
    // The session is updated before the save, so the progress saved here already holds the new
    // session.
    saves.Progress().Player.UpdateSession(Resolve<ITimeService>().UtcNow());
    saves.SaveProgress(services::SaveReason::SessionStarted, "");

    // The reporter is a temporary, built for this one report and gone at the end of the statement.
    services::MobileAnalyticsUserProfileReporter(Resolve<services::AuthService>()).ReportProfile();
}

} // namespace app
