/*
 * Registers the services that the rest of the app builds on, such as saves, resources, sound,
 * input, remote settings and analytics. Initialize hands the work to one helper for each area.
 * Most entries are classes for the container to build, a few are objects taken from the scene, and
 * some classes stand under two keys so that different users can ask for them in different ways.
 */
#include "app/debug/ScreenTapListener.h"
#include "app/loading/LoadingProgressService.h"
#include "app/loading/LoadingRoot.h"
#include "app/modules/Modules.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "data/ids/IdentifierService.h"
#include "data/localization/LocalizationService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/prefabs/VfxFactory.h"
#include "data/resources/InitDefaultResourceService.h"
#include "data/resources/MaxResourceService.h"
#include "data/resources/ResourceService.h"
#include "data/resources/RestoreResourceService.h"
#include "data/rewards/ApplyRewardService.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/ticks/TickableService.h"
#include "meta/collection/champions/ChampionService.h"
#include "meta/collection/runes/RuneStoneRewardGenerator.h"
#include "meta/collection/runes/RuneStonesService.h"
#include "meta/collection/skills/BattleSkillService.h"
#include "meta/progression/rewards/RandomRewardGenerator.h"
#include "services/ads/AdsService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/LevelAnalyzer.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/analytics/StatisticsParamsHelper.h"
#include "services/audio/AudioPlayer.h"
#include "services/audio/SoundData.h"
#include "services/audio/SoundEmitter.h"
#include "services/audio/VolumeController.h"
#include "services/auth/AuthService.h"
#include "services/debug/DebugLogsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/SaveLoadService.h"
#include "services/remote/AppVersionChecker.h"
#include "services/remote/InternetChecker.h"
#include "services/remote/RemoteConfigService.h"
#include "services/storage/ActualProgressSelector.h"
#include "services/storage/CloudSaveProvider.h"
#include "services/storage/ISaveLoadProvider.h"
#include "services/storage/ProgressParser.h"
#include "services/timers/TimersUpdateService.h"
#include "ui/bars/ResourceBarsContainer.h"
#include "ui/input/IInputService.h"
#include "ui/input/InputBlocker.h"
#include "ui/input/InputService.h"
#include "ui/popups/InfoPushService.h"
#include "ui/widgets/SpriteLoader.h"

namespace app {

// The helpers do nothing but register, and none asks for a service, so a new entry can go to the
// helper of its area without regard to the others.
void CoreModuleInitializer::Initialize() {
    Register<services::OnlineServicesLoader>();
    Register<services::AuthService>();

    RegisterAdsServices();
    RegisterRewardServices();
    RegisterLocalizationServices();
    RegisterLoadingServices();
    RegisterInfoPush();
    RegisterAudioServices();
    RegisterInputServices();
    RegisterSaveLoadServices();
    RegisterSceneManagementServices();
    RegisterSystemServices();
    RegisterAnalyzers();
}

// Ads are offered through the interface alone; a constructor that names AdsService finds no entry
// for it here.
void CoreModuleInitializer::RegisterAdsServices() {
    Register<services::IAdsService, services::AdsService>();
}

// Covers more than rewards: resources, the resource bars, champions, battle skills and rune stones
// are registered here too. Look here first when one of them cannot be resolved.
void CoreModuleInitializer::RegisterRewardServices() {
    Register<data::ResourceService>();
    Register<data::InitDefaultResourceService>();
    Register<data::RestoreResourceService>();
    Register<data::MaxResourceService>();
    Register<ui::ActiveResourceBarsService>();
    Register<data::ApplyRewardService>();
    Register<meta::RandomRewardGenerator>();
    Register<data::RewardClaimer>();
    Register<meta::RuneStoneRewardGenerator>();
    Register<meta::ChampionService>();
    Register<meta::BattleSkillService>();
    Register<meta::IRuneStonesService, meta::RuneStonesService>();
    // A second key for the class above. Both keys have to lead to one object, or a change made
    // through the debug interface would not show in the rune stones that the game uses.
    Register<meta::IRuneStonesService_Debug, meta::RuneStonesService>();
}

void CoreModuleInitializer::RegisterLocalizationServices() {
    Register<data::LocalizationService>();
}

void CoreModuleInitializer::RegisterLoadingServices() {
    Register<LoadingProgressService>();
    // Taken from the scene and not built, so the scene has to contain a LoadingRoot when it is
    // asked for.
    RegisterFromScene<LoadingRoot>();
    Register<services::InternetChecker>();
    // Users know the remote settings by interface, while the version and connection checkers
    // around it are known by class.
    Register<services::IRemoteConfigService, services::RemoteConfigService>();
    Register<services::AppVersionChecker>();
}

void CoreModuleInitializer::RegisterInfoPush() {
    Register<ui::InfoPushService>();
    // The service is an ordinary class, but the container of its windows is an object of the
    // scene.
    RegisterFromScene<ui::InfoPushWindowContainer>();
}

void CoreModuleInitializer::RegisterAudioServices() {
    Register<services::VolumeController>();
    // The one sound entry that comes from the scene; the other four are ordinary classes.
    RegisterFromScene<services::SoundEmitterSceneContainer>();
    Register<services::AudioMixerContainer>();
    Register<services::SoundDataProvider>();
    Register<services::AudioPlayer>();
}

// Two debug classes, ScreenTapListener and DebugLogsService, are kept in this group beside the
// input services.
void CoreModuleInitializer::RegisterInputServices() {
    Register<ui::InputBlocker>();
    Register<ui::IInputService, ui::InputService>();
    Register<ScreenTapListener>();
    Register<services::DebugLogsService>();
}

void CoreModuleInitializer::RegisterSaveLoadServices() {
    Register<services::ISaveLoadProvider, services::CloudSaveProvider>();
    // The same class as above under its own name. Code that can work with any provider asks for
    // the interface, and code that needs this very one names the class. Both entries matter if the
    // interface is ever bound to something else.
    Register<services::CloudSaveProvider>();
    // UpgradeDataService calls Progress() on this service in its constructor and keeps a reference
    // to the player's data, so the progress has to be available before that class is built.
    Register<services::ISaveLoadService, services::SaveLoadService>();
    // As with the rune stones, this debug key must lead to the same object as the line above, or
    // debug code would change a progress that the game does not read.
    Register<services::ISaveLoadService_Debug, services::SaveLoadService>();
    Register<services::SaveReasonLogger>();
    Register<services::ProgressParser>();
    Register<services::ActualProgressSelector>();
}

void CoreModuleInitializer::RegisterSceneManagementServices() {
    Register<ui::SpriteLoader>();
    // Prefabs are asked for by interface, effects by class.
    Register<data::IPrefabFactory, data::PrefabFactory>();
    Register<data::VfxFactory>();
}

void CoreModuleInitializer::RegisterSystemServices() {
    Register<services::TimersUpdateService>();
    // Ticks and fixed ticks have separate services, so a class has to be handed to the one whose
    // rhythm it needs.
    Register<TickableService>();
    Register<FixedTickableService>();
    Register<data::IIdentifierService, data::IdentifierService>();
}

void CoreModuleInitializer::RegisterAnalyzers() {
    // Not used by the battle alone: the menu's BattleLevelSelectorPresenter takes this class and
    // LevelAnalyzer in its constructor, so both belong to the core and not to a battle module.
    Register<battle::BattleLifetimeAnalyzer>();
    Register<services::StatisticsParamsHelper>();
    Register<services::MobileAnalyticsHandler>();
    Register<services::LevelAnalyzer>();
}

} // namespace app
