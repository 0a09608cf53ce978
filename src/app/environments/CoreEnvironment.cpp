/*
 * Runs the long middle part of start-up in a fixed order: static hooks, connection and version
 * checks, configs, login, saved progress, then prices and analytics. Load awaits its stages one
 * after another, since later ones read what earlier ones put in place, and it reports finished
 * steps to the loading progress. Login and the loading of progress can end in a wait that never
 * completes, which keeps the stages after them from running. Once the environment is complete,
 * start-up moves on to the Main environment.
 */
#include "app/environments/CoreEnvironment.h"

#include "app/environments/StartupChain.h"
#include "app/modules/ConfigModuleInitializer.h"
#include "app/modules/Modules.h"
#include "battle/frame/tables/BattleConfigValidators.h"
#include "battle/frame/tables/MonstersConfigValidator.h"
#include "battle/frame/tables/TablePaths.h"
#include "data/ExitGameUtils.h"
#include "data/config/ConfigsLoader.h"
#include "data/config/JsonCellsConfigValidator.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/ids/IdentifierService.h"
#include "data/localization/LocalizationService.h"
#include "data/unlocks/UnlocksFactory.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "framework/di/DiWrapper.h"
#include "framework/time/DebugUtils.h"
#include "framework/time/EngineTimeService.h"
#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "meta/collection/summons/SummonsConfig.h"
#include "meta/collection/units/UnitRewardsConfigValidator.h"
#include "meta/progression/quests/QuestsConfigValidator.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "meta/shop/purchases/ShopConfigValidators.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/HalyardHandler.h"
#include "services/analytics/MobileAnalyticsHandler.h"
#include "services/analytics/StatisticsParamsHelper.h"
#include "services/audio/AudioPlayer.h"
#include "services/auth/AuthService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/sections/BaseSaveData.h"
#include "services/remote/AppVersionChecker.h"
#include "services/remote/InternetChecker.h"
#include "services/remote/RemoteConfigService.h"
#include "services/storage/CloudSaveProvider.h"
#include "services/timers/TimersUpdateService.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/input/IInputService.h"
#include "ui/popups/InfoPushService.h"
#include "ui/widgets/PriceWidget.h"

namespace app {

REGISTER_CLASS(LatticeEnvironment, CoreEnvironment)

namespace {

constexpr float InternetCheckDelay = 0.5f;

// The fold over the comma operator runs from left to right, so the validators run in the order
// they are listed, and an exception from one keeps the rest from running.
template <class... Validators>
void Validate() {
    (DiWrapper::Create<Validators>()->Validate(), ...);
}

void RunSetupValidators() {
    // A cell that does not parse reads as none, which may be the very fault that a later validator finds.
    Validate<data::JsonCellsConfigValidator, meta::InAppLotsConfigValidator, meta::OfferGroupsConfigValidator,
             battle::MonstersConfigValidator, battle::MonsterAbilitiesConfigValidator, battle::AbilitiesConfigValidator,
             battle::ZonesConfigValidator, battle::UnitAbilitiesConfigValidator, battle::EffectNamesConfigValidator,
             battle::WavesConfigValidator, battle::TablePathsConfigValidator, meta::RuneStoneBuffsConfigValidator,
             meta::SummonsConfigValidator, meta::UnitRewardsConfigValidator, meta::QuestsConfigValidator>();
}

/// Goes no further: the pop-up that is showing ends the run.
Task<> WaitForQuit() {
    return WaitUntil([] { return false; });
}

} // namespace

void CoreEnvironment::FillModules() {
    Add<CoreModuleInitializer>();
    Add<ConfigModuleInitializer>();
    Add<PurchaseModuleInitializer>();
}

void CoreEnvironment::OnEnvironmentComplete() {
    ContinueStartup(EEnvironmentType::Main);
}

Task<> CoreEnvironment::Load(ProgressNode /*progressNode*/) {
    // Held without being awaited until Login, whose try block turns a runtime_error from it into a
    // message for the player. Awaiting it here would let that error escape from Load.
    Task<> onlineServices = Resolve<services::OnlineServicesLoader>().Load();

    co_await DoPreLoadSteps();
    services::StatisticsService::Init1(Resolve<services::MobileAnalyticsHandler>(), services::HalyardHandler());
    co_await LoadConfigsWithProgressBar();
    // The start of the game day comes from a config, so this must follow
    // LoadConfigsWithProgressBar. The cast to a reference throws std::bad_cast if ITimeService is
    // ever bound to an unrelated class.
    dynamic_cast<EngineTimeService&>(Resolve<ITimeService>())
        .Init(Resolve<data::CommonConstantsConfig>().ShiftOfGameDayStart());

    co_await Login(std::move(onlineServices));
    Report(LoadingProgressSteps::LoginDone);

    co_await LoadGameProgress();
    // Reads the save service, so it must stay behind LoadGameProgress.
    Resolve<LoadingProgressService>().UpdateIsFirstSession(Resolve<services::ISaveLoadService>());
    Report(LoadingProgressSteps::GameProgressLoaded);

    ResolvePriceDependencies();
    // Analytics start in two halves: Init1 runs before the configs are read, Init2 only when the
    // login and the progress are done.
    services::StatisticsService::Init2(Resolve<services::StatisticsParamsHelper>());
    Resolve<services::TimersUpdateService>().Init();
}

Task<> CoreEnvironment::DoPreLoadSteps() {
    // The static slots are filled first, because the checks further down may already put a pop-up
    // on the screen.
    Hooks::Set(Resolve<data::IIdentifierService>());
    ui::ButtonListener::SetInputService(Resolve<ui::IInputService>());
    services::AudioPlayer::SetInstance(Resolve<services::AudioPlayer>());

    LoadHardLocalization();
    Report(LoadingProgressSteps::InitHardLocalization);

    Resolve<LoadingProgressService>().SetAppVersion(services::AppVersionPreset::Instance());
    Report(LoadingProgressSteps::SetAppVersion);

    co_await WaitForInternet();
    Report(LoadingProgressSteps::CheckedInternet);

    co_await LoadRemoteConfig();
    Report(LoadingProgressSteps::LoadedRemoteConfig);

    co_await WaitForCheckAppVersion();
    Report(LoadingProgressSteps::CheckedAppVersion);
}

void CoreEnvironment::LoadHardLocalization() {
    // The hook comes first, so that even a failure of this table can be shown.
    data::LocalizationService::SetInstance(Resolve<data::LocalizationService>());
    Resolve<data::ConfigsLoader>().LoadHardLocalization();
}

Task<> CoreEnvironment::WaitForInternet() {
    co_await Delay(InternetCheckDelay);
    co_await Resolve<services::InternetChecker>().WaitForInternetAndPushError();
}

Task<> CoreEnvironment::LoadRemoteConfig() {
    auto& remoteConfig = Resolve<services::IRemoteConfigService>();
    // Load is not awaited; its end is seen by polling. The lambda may refer to remoteConfig
    // because that local lives in the coroutine's frame for the whole wait.
    remoteConfig.Load();
    co_await WaitUntil([&] { return remoteConfig.IsLoaded(); });
}

Task<> CoreEnvironment::WaitForCheckAppVersion() {
    co_await Resolve<services::AppVersionChecker>().CheckVersion();
}

Task<> CoreEnvironment::LoadConfigsWithProgressBar() {
    Report(LoadingProgressSteps::StartConfigLoading);
    // Set before LoadConfigs, so that the factory is in place while the configs are being read.
    data::UnlocksFactory::SetInstance(Resolve<data::UnlocksFactory>());
    // The fractions move the bar within the LoadedConfigs step, and the Report after the await
    // marks that step as done.
    co_await Resolve<data::ConfigsLoader>().LoadConfigs([this](float part) {
        Resolve<LoadingProgressService>().SetProgress(part, LoadingProgressSteps::LoadedConfigs);
    });
    Report(LoadingProgressSteps::LoadedConfigs);
    // Set once the configs are in and before the validators below run.
    Hooks::Set<data::IPathSources>(Resolve<battle::TablePaths>());

    // A start without the validators still says, once and by its place, which cells of JSON it reads as none.
    if (DebugUtils::IsDebug())
        RunSetupValidators();
    else
        DiWrapper::Create<data::JsonCellsConfigValidator>()->Tell();
}

// Ends in one of three ways: signed in, going on without a sign-in when there is no session token,
// or waiting for the game to quit. A token that exists but does not lead to a sign-in takes the
// last way, not the second.
Task<> CoreEnvironment::Login(Task<> onlineServices) {
    try {
        co_await onlineServices;
    } catch (const std::runtime_error& error) {
        Resolve<services::AuthService>().ShowAuthError(error);
    }
    // Showing the error does not stop the login by itself. This test does, and it also covers a
    // loader that finished without throwing and still is not loaded.
    if (!Resolve<services::OnlineServicesLoader>().IsLoaded())
        co_await WaitForQuit();

    auto& auth = Resolve<services::AuthService>();
    if (services::CloudSaveProvider::IsChoicePending()) {
        // The player never said which progress to keep, so neither may replace the other.
        auth.SignOut();
        // Cleared after SignOut, so an exception from that call leaves the choice marked as
        // pending.
        services::CloudSaveProvider::SetChoicePending(false);
    }
    if (!auth.IsSessionTokenExists())
        co_return;

    co_await auth.SignInOnGameStart();
    if (!auth.IsSignedIn())
        co_await WaitForQuit();
}

Task<> CoreEnvironment::LoadGameProgress() {
    auto& popups = Resolve<ui::InfoPushService>();
    // Tries again for as long as the load fails, with one pop-up between two attempts.
    while (!co_await TryLoadProgress()) {
        // Nobody can answer the pop-up where nobody can see it, so such a start ends here, failed.
        if (data::ExitGameUtils::EndStoppedStartIfUnseen())
            co_await WaitForQuit();
        // The retry action is empty because the loop itself makes the next attempt once Show has
        // completed.
        co_await popups.Show(ui::GenericInfoState(
            "#cloud_load_failed_title", "#cloud_load_failed_descr", [] {}, "#retry", &data::ExitGameUtils::ExitGame,
            "#quit", true));
    }
    // Only a loaded progress lets the damaged store be set aside, and only then can the player be told that it was.
    if (Platform::Get<IPreferences>().WasLost())
        co_await popups.Show(ui::GenericInfoState("#storage_lost_title", "#storage_lost_descr", [] {}));
    // Reached only after LoadProgress has succeeded, so the sections are not given this save
    // action while the progress is still missing.
    services::BaseSaveData::SetSaveAction(Resolve<services::ISaveLoadService>());
}

// Only CloudStoreError becomes false and leads to the retry pop-up. Any other exception passes
// through LoadGameProgress and ends Load.
Task<bool> CoreEnvironment::TryLoadProgress() {
    try {
        co_await Resolve<services::ISaveLoadService>().LoadProgress();
        co_return true;
    } catch (const CloudStoreError&) {
        co_return false;
    }
}

void CoreEnvironment::ResolvePriceDependencies() {
    // The lambda keeps a reference to the config, which must therefore outlive the widget's use of
    // it. It looks the price up at each call instead of fixing a text now.
    const auto& lots = Resolve<meta::InAppLotsConfig>();
    ui::PriceWidget::Init([&lots](const std::string& lotId) { return lots.GetPriceText(lotId); },
                          Resolve<services::IAdsService>());
}

void CoreEnvironment::Report(LoadingProgressSteps step) {
    Resolve<LoadingProgressService>().SetProgress(step);
}

} // namespace app
