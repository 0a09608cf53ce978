/*
 * Connects triggers raised anywhere in the game to one tutorial handler and saves what comes of
 * them. The static calls look up the registered instance and do nothing, or return false, without
 * one. Init creates the handler and subscribes to its events before handing it the steps. From
 * then on triggers go down to the handler, and its events come back to record completed tutorials
 * and to move a battle result's entry from step to step. Such an entry is a plain string, either a
 * start trigger or a step id, and IsResultEntryOf decides whether it belongs to a given tutorial.
 */
#include "ui/tutorial/TutorialService.h"

#include "data/prefabs/PrefabFactory.h"
#include "services/analytics/StatisticsService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/input/IInputService.h"
#include "ui/tutorial/TutorialCustomDataHandler.h"
#include "ui/tutorial/TutorialHandler.h"

#include <algorithm>

namespace ui {

// TargetObjectFinder is declared before _customDataHandler, so it is already built when it is
// passed on here, and it is destroyed later.
TutorialService::TutorialService(IInputService& inputService, data::IPrefabFactory& prefabFactory,
                                 services::ISaveLoadService& saves, TutorialsConfig& config)
    : _inputService(inputService),
      _prefabFactory(prefabFactory),
      _saves(saves),
      _config(config),
      _customDataHandler(std::make_unique<TutorialCustomDataHandler>(inputService, TargetObjectFinder)) {}

// Defined here because the unique_ptr needs the complete TutorialCustomDataHandler, which the
// header only declares.
TutorialService::~TutorialService() = default;

void TutorialService::SendTrigger(const std::string& trigger) {
    if (auto* instance = Hooks::Find<TutorialService>())
        instance->SendTrigger_Internal(trigger);
}

void TutorialService::SetInstance(TutorialService& service) {
    Hooks::Set(service);
}

bool TutorialService::IsRunningFrom(const std::string& entry) {
    const auto* instance = Hooks::Find<TutorialService>();
    if (!instance || !instance->_tutorialHandler)
        return false;
    return std::ranges::any_of(instance->_config.Data(), [&](const auto& row) {
        const TutorialData& step = row.second;
        return !step.IsRepeatable && instance->IsResultEntryOf(step.MainName, entry) &&
               instance->_tutorialHandler->IsRunning(step.MainName);
    });
}

bool TutorialService::ResumeFrom(const std::string& entry) {
    auto* instance = Hooks::Find<TutorialService>();
    if (!instance || !instance->_tutorialHandler || !instance->_config.Data().Find(entry))
        return false;
    // The handler's answer is dropped: true tells the caller only that the entry is a step's id
    // and not a trigger, even if the tutorial did not start.
    instance->_tutorialHandler->ResumeTutorial(entry);
    return true;
}

bool TutorialService::IsResultEntryOf(const std::string& mainName, const std::string& entry) const {
    // A step id wins over a start trigger of the same text. With a row "Fight_10_1", that entry
    // belongs to "Fight_10" and to no other tutorial.
    if (const TutorialData* step = _config.Data().Find(entry))
        return step->MainName == mainName;
    // Steps past the first start on nothing, which their empty cell reads as one empty trigger: an empty entry is
    // no tutorial's.
    if (entry.empty())
        return false;
    return std::ranges::any_of(_config.Data(), [&](const auto& row) {
        return row.second.MainName == mainName &&
               std::ranges::find(row.second.StartTriggers, entry) != row.second.StartTriggers.end();
    });
}

void TutorialService::OnResumePointReached(const TutorialData& step) {
    std::vector<std::string>& entries = _saves.Progress().Battles.ResultTriggers;
    const auto kept =
        std::ranges::find_if(entries, [&](const auto& entry) { return IsResultEntryOf(step.MainName, entry); });
    // Entries are only replaced here, never added, so a tutorial that no battle result started
    // leaves the list alone. Reaching the same step again costs no save.
    if (kept == entries.end() || *kept == step.StrId)
        return;
    *kept = step.StrId;
    _saves.SaveProgress(services::SaveReason::BattleEnded, "Result's guide at: " + step.StrId);
}

void TutorialService::Init() {
    Listen(_inputService.ButtonClicked, [](SceneObject&) { SendTrigger("ButtonClicked"); });
    _tutorialHandler = _prefabFactory.Create<TutorialHandler>(nullptr);
    // The starting value is copied here; later ones arrive through the PreventButtonClicks event.
    _inputService.ShouldPreventButtonClicks = _tutorialHandler->ShouldPreventButtonClicks();
    Listen(_tutorialHandler->TutorialEnded, [this](const std::string& mainName) { OnTutorialEnded(mainName); });
    Listen(_tutorialHandler->ResumePointReached, [this](const TutorialData& step) { OnResumePointReached(step); });
    Listen(_tutorialHandler->StepTimedOut, [this](const std::string& trigger) { SendTrigger_Internal(trigger); });
    Listen(_tutorialHandler->PreventButtonClicks,
           [this](bool shouldPrevent) { _inputService.ShouldPreventButtonClicks = shouldPrevent; });
    Listen(_tutorialHandler->ClearCompletedTutorialsClicked, [this] {
        SavedTutorials().Clear();
        _saves.SaveProgress(services::SaveReason::Util_ClearTutorial, "Util");
    });

    const auto isCompleted = [this](const std::string& mainName) {
        return SavedTutorials().IsTutorialCompleted(mainName);
    };
    // Comes after the subscriptions, so that anything raised from here on finds its listeners. The
    // callback reads the save at each call, so it also sees tutorials completed or cleared later.
    _tutorialHandler->Init(_prefabFactory, LifeTimeTutorialCollection(_config.Data().Values(), isCompleted),
                           *_customDataHandler, TargetObjectFinder);
}

void TutorialService::Dispose() {
    if (!_tutorialHandler)
        return;
    // Done while the handler still exists, because the input and the time scale outlive it.
    _tutorialHandler->StopActiveSteps();
    _tutorialHandler->Object().Destroy();
}

void TutorialService::SkipActiveTutorials() {
    if (!HasActiveTutorials())
        return;
    _tutorialHandler->CompleteActiveTutorials_Debug();
    TutorialActiveChanged.Invoke(HasActiveTutorials());
}

bool TutorialService::HasActiveTutorials() const {
    return _tutorialHandler && _tutorialHandler->HasActiveElements();
}

services::TutorialsSaveData& TutorialService::SavedTutorials() const {
    return _saves.Progress().Tutorials;
}

void TutorialService::SendTrigger_Internal(const std::string& trigger) {
    if (!_tutorialHandler)
        return;
    // The state is compared around the call, so a trigger that ends one tutorial and starts
    // another raises no event. If nothing was active before and something is after, the event
    // carries true.
    const bool wasActive = HasActiveTutorials();
    _tutorialHandler->SendTrigger(trigger);
    if (HasActiveTutorials() != wasActive)
        TutorialActiveChanged.Invoke(!wasActive);
}

void TutorialService::OnTutorialEnded(const std::string& mainName) {
    // The battle result's trigger that started it, or the step it had reached, was kept until now for a start after
    // a quit to bring it again; however the tutorial ended, it has had its turn.
    std::erase_if(_saves.Progress().Battles.ResultTriggers,
                  [&](const std::string& entry) { return IsResultEntryOf(mainName, entry); });
    // One repeatable step makes the whole tutorial repeatable: it is never marked as completed and
    // sends no statistics.
    const auto repeats = [&](const auto& row) { return row.second.MainName == mainName && row.second.IsRepeatable; };
    if (std::ranges::any_of(_config.Data(), repeats))
        return;
    SavedTutorials().SetTutorialCompleted(mainName);
    _saves.SaveProgress(services::SaveReason::TutorialEnded, "StriId: " + mainName);
    services::StatisticsService::SendEvent("tutorial_step_completed", "id", mainName, true);
    services::StatisticsService::SendEvent_Attribution("tutorial", {{"step_name", mainName}});
}

} // namespace ui
