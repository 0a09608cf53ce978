/*
 * Builds progress JSON from a prepared file and, separately, brings a started game to its main
 * window by closing what lies over it. The first reads the game's resources just when the list of
 * tutorials has to be expanded; the second runs frames and throws if it cannot get through.
 */
#include "playtest/driver/Saves.h"

#include "app/loading/LoadingRoot.h"
#include "data/config/TsvHelper.h"
#include "engine/assets/Resources.h"
#include "host/BuildPaths.h"
#include "playtest/driver/Windows.h"
#include "ui/tutorial/TutorialsConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace playtest {
namespace {

using namespace engine;

/// Long enough for a window to close and the next pop-up to open.
constexpr float SettleSeconds = 0.6f;
constexpr int MostPopups = 10;

std::set<std::string> AllTutorials() {
    const auto columns = data::TsvHelper::ParseTsvWithHeaders(Resources::ReadFile("Configs/TutorialsConfig.tsv"));
    std::set<std::string> names;
    const std::vector<std::string>& steps = columns.at("StrId");
    // Rows are steps, so one tutorial can fill several; the set keeps its name once.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (columns.at("IsRepeatable").at(i) != "1")
            names.insert(ui::TutorialData::ToNameAndStep(steps[i]).first);
    }
    return names;
}

} // namespace

std::string PreparedSave(const std::string& name, std::string_view patch) {
    std::ifstream file(std::filesystem::path(host::SourceFolder) / "tests/play/saves" / (name + ".json"));
    if (!file)
        Fail("There is no prepared save '{0}'", name);
    Json progress = Json::parse(file);
    if (!patch.empty())
        progress.merge_patch(Json::parse(patch));
    // This follows the patch, so that a patch may itself set the text "all" and have it expanded.
    if (Json& tutorials = progress["Tutorials"]["_completedTutorials"]; tutorials == "all")
        tutorials = AllTutorials();
    return progress.dump();
}

void ReachMainWindow(Player& player) {
    player.WaitUntil([] { return TopWindow() && !Scene::FindFirst<app::LoadingRoot>(); }, "the game to load");
    for (int closed = 0; closed < MostPopups; ++closed) {
        // A window that is just closing could otherwise be taken for the top one.
        player.Wait(SettleSeconds);
        const std::string top = TopWindowName();
        if (top == "MainWindow")
            return;
        // A battle's result has no close button; it is left by going on.
        const bool goesOn =
            Player::Find(top + "/CloseButton").empty() && !Player::Find(top + "/ContinueButton").empty();
        // With neither button, this waits for CloseButton and then throws, naming it.
        player.Tap(top + (goesOn ? "/ContinueButton" : "/CloseButton"));
    }
    Fail("Pop-ups keep covering the main window");
}

} // namespace playtest
