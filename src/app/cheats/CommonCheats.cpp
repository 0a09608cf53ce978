/*
 * Carries out the general cheats behind the buttons and toggles of one view. The constructor
 * attaches the handlers: tutorials and logs are forwarded straight to their services, while the
 * level, the wipe and the save block go through methods of the presenter. Toggle handlers return
 * the state after the change.
 */
#include "app/cheats/CommonCheats.h"

#include "app/cheats/CheatInputs.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "data/ExitGameUtils.h"
#include "data/localization/LocalizationDebugger.h"
#include "data/localization/TextWrapper.h"
#include "engine/canvas/FrameRateMonitor.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "services/debug/DebugLogsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/tutorial/TutorialService.h"

namespace app {
namespace {

// Returns the state after the flip, or false when the scene has no monitor to flip.
bool ToggleFrameRate() {
    const auto* monitor = Scene::FindFirst<FrameRateMonitor>(true);
    if (!monitor)
        return false;
    monitor->Object().SetActive(!monitor->Object().IsActiveSelf());
    return monitor->Object().IsActiveSelf();
}

bool ToggleLocKeys() {
    data::LocalizationDebugger* debugger = data::LocalizationDebugger::Instance();
    if (!debugger)
        return false;
    debugger->ShowLocKeys = !debugger->ShowLocKeys;
    // Changing the flag does not touch texts that are already filled in, so those with a key are
    // localized again to show the keys or the words.
    for (data::TextWrapper* text : Scene::FindAll<data::TextWrapper>(true)) {
        if (text->HasKey())
            text->Localize();
    }
    return debugger->ShowLocKeys;
}

} // namespace

REGISTER_COMPONENT(CommonCheatsView)

CommonCheatsPresenter::CommonCheatsPresenter(CommonCheatsView& view, ui::ITutorialService_Debug& tutorials,
                                             services::DebugLogsService& logs, services::ISaveLoadService& saves,
                                             services::ISaveLoadService_Debug& debugSaves, battle::LevelsConfig& levels)
    : _view(view), _saves(saves), _debugSaves(debugSaves), _levels(levels) {
    view.SkipTutorButton->SetClickAction([&tutorials] { tutorials.SkipActiveTutorials(); });
    view.ClearProgressButton->SetClickAction([this] { ClearProgress(); });
    view.ShowLogConsoleButton->SetClickAction([&logs] { logs.ShowLogsWindow(); });
    view.SendLogsButton->SetClickAction([&logs] { logs.SendLogs(); });
    view.BattleLevelInputField->SetText("1");
    view.SetBattleLevelButton->SetClickAction([this] { SetBattleLevel(); });

    for (const auto& toggle : {view.ShowFpsToggle, view.BlockSavingToggle, view.ShowLocKeysToggle})
        toggle->Initialize(false);
    view.ShowFpsToggle->SetClickAction(ToggleFrameRate);
    view.BlockSavingToggle->SetClickAction([this] { return ToggleBlockSaving(); });
    view.ShowLocKeysToggle->SetClickAction(ToggleLocKeys);
}

void CommonCheatsPresenter::SetBattleLevel() {
    const std::optional<int> typed = ReadInt(*_view->BattleLevelInputField);
    if (!typed)
        return;
    // The last key of the levels table is the upper limit. If that is 50, a typed 0 becomes 1 and
    // a typed 999 becomes 50.
    const int level = math::Clamp(*typed, 1, _levels.GetLastKey());
    _saves.Progress().Battles.BattleLevel = level;
    _saves.SaveProgress(services::SaveReason::Util_Cheated, fmt::format("Set battle level {0}", level));
    // Cleared only after a level was set, so text that is not a number stays in the field.
    _view->BattleLevelInputField->SetText("");
}

void CommonCheatsPresenter::ClearProgress() {
    // If the deletion fails, saving stays as it was and the game keeps running.
    if (!Platform::Get<IPreferences>().DeleteAll())
        return;
    // A save on the way out would bring the progress back.
    _debugSaves.SetSaveBlocked(true);
    data::ExitGameUtils::ExitGame();
}

bool CommonCheatsPresenter::ToggleBlockSaving() {
    _debugSaves.SetSaveBlocked(!_debugSaves.IsSaveBlocked());
    // Read back from the service, so the toggle shows what the service holds and not what was
    // asked for.
    return _debugSaves.IsSaveBlocked();
}

} // namespace app
