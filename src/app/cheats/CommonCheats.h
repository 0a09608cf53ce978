/*
 * Declares the view with the controls of the general cheats and the presenter that handles them.
 * The services are only forward declared, since the class merely refers to them.
 */
#pragma once

#include "engine/canvas/TextField.h"
#include "ui/buttons/ToggleButton.h"

namespace ui {
class ITutorialService_Debug;
}
namespace services {
class DebugLogsService;
class ISaveLoadService;
class ISaveLoadService_Debug;
} // namespace services
namespace battle {
class LevelsConfig;
}

namespace app {

class CommonCheatsView final : public Component {
public:
    Ref<TextField> BattleLevelInputField;
    Ref<ui::ButtonListener> SetBattleLevelButton;
    Ref<ui::ButtonListener> ClearProgressButton;
    Ref<ui::ButtonListener> SkipTutorButton;
    Ref<ui::ButtonListener> ShowLogConsoleButton;
    Ref<ui::ButtonListener> SendLogsButton;
    Ref<ui::ToggleButton> ShowFpsToggle;
    Ref<ui::ToggleButton> BlockSavingToggle;
    Ref<ui::ToggleButton> ShowLocKeysToggle;

    FIELDS(BattleLevelInputField, SetBattleLevelButton, ClearProgressButton, SkipTutorButton, ShowLogConsoleButton,
           SendLogsButton, ShowFpsToggle, BlockSavingToggle, ShowLocKeysToggle)
};

/// The cheats of the battle level, the stored progress, tutorials, logs and debug displays.
class CommonCheatsPresenter final {
public:
    // The tutorial and log services are not kept as fields. The click handlers capture them by
    // reference, so they must outlive the view's buttons.
    INJECT(CommonCheatsPresenter(CommonCheatsView& view, ui::ITutorialService_Debug& tutorials,
                                 services::DebugLogsService& logs, services::ISaveLoadService& saves,
                                 services::ISaveLoadService_Debug& debugSaves, battle::LevelsConfig& levels));

private:
    void SetBattleLevel();
    void ClearProgress();
    // Returns the state after the change, which the toggle's click handler passes on.
    bool ToggleBlockSaving();

    Ref<CommonCheatsView> _view;
    services::ISaveLoadService& _saves;
    // Blocks and unblocks saving, while _saves gives access to the progress and stores it.
    services::ISaveLoadService_Debug& _debugSaves;
    // Consulted for its last key, the highest level that can be set.
    battle::LevelsConfig& _levels;
};

} // namespace app
