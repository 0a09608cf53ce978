/*
 * Sets up the interface for a test: fake progress, timers, input, windows and tutorials around one
 * root object. A test adds its markup below the root and taps it; tutorial tests first load their
 * rows with StartTutorials.
 */
#pragma once

#include "data/prefabs/PrefabFactory.h"
#include "services/timers/TimersUpdateService.h"
#include "support/FakeProgress.h"
#include "support/ScreenTest.h"
#include "support/Tables.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/input/InputBlocker.h"
#include "ui/input/InputService.h"
#include "ui/tutorial/TutorialService.h"
#include "ui/tutorial/TutorialsConfig.h"
#include "ui/windows/UiRoot.h"
#include "ui/windows/WindowManager.h"

namespace tests {

/// The interface root with the services that every window needs.
class UiTest : public ScreenTest {
protected:
    UiTest() {
        UseRealTexts();
        Timers.Init();
        ui::ButtonListener::SetInputService(Input);
    }

    // Runs while the members still exist. Hooks are filed under a service's address, so they are
    // dropped before that address becomes invalid.
    ~UiTest() override {
        Tutorials.Dispose();
        for (const void* service : std::initializer_list<const void*>{&Input, &Windows, &Tutorials})
            engine::Hooks::Forget(service);
    }

    /// Puts a tree on the interface root, whose path is "/UiRoot".
    engine::SceneObject& Add(std::string xml) {
        engine::SceneObject& tree = Show(std::move(xml));
        tree.SetParent(&Root.Object(), false);
        // Show laid the tree out without a parent; these frames lay it out again inside the root.
        RunFrames();
        return tree;
    }

    /// Taps at once, whatever blocks the button.
    void TapNow(const std::string& target) {
        // Takes the first match, and at() throws if there is none.
        ThePlayer.TapAt(playtest::Player::Find(target).at(0)->WorldRect().Center());
    }

    void StartTutorials(std::string_view rows) {
        // The rows must be in the table before the service is initialised. SetInstance then lets
        // the static SendTrigger reach this service.
        FillTable(TutorialTable, rows);
        Tutorials.Init();
        ui::TutorialService::SetInstance(Tutorials);
    }

    // The order matters: services are built from members declared above them, and are destroyed
    // before those.
    FakeProgress Progress;
    framework::TickableService Ticks;
    services::TimersUpdateService Timers;
    data::PrefabFactory Prefabs;
    ui::InputService Input{Ticks};
    ui::InputBlocker Blocker{Input, Timers};
    ui::UiRoot& Root = Prefabs.Create<ui::UiRoot>(nullptr, "Prefabs/");
    ui::WindowManager Windows{Root, Prefabs, Blocker};
    ui::TutorialsConfig TutorialTable;
    ui::TutorialService Tutorials{Input, Prefabs, Progress.Saves, TutorialTable};
};

} // namespace tests
