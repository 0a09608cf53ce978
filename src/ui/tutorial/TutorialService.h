#pragma once

#include "ui/tutorial/TutorialTargetObjectFinder.h"

namespace data {
class IPrefabFactory;
}
namespace services {
class ISaveLoadService;
class TutorialsSaveData;
} // namespace services

namespace ui {

class IInputService;
class TutorialCustomDataHandler;
class TutorialHandler;
struct TutorialData;
class TutorialsConfig;

class ITutorialService_Debug {
public:
    virtual ~ITutorialService_Debug() = default;
    virtual void SkipActiveTutorials() = 0;
};

/// Runs the tutorials of the table in answer to triggers from all over the game, and saves those that are completed.
class TutorialService final : public Owner, public IDisposable, public ITutorialService_Debug {
public:
    INJECT(TutorialService(IInputService& inputService, data::IPrefabFactory& prefabFactory,
                           services::ISaveLoadService& saves, TutorialsConfig& config));
    ~TutorialService() override;

    /// Ignored while no service is the instance.
    static void SendTrigger(const std::string& trigger);
    static void SetInstance(TutorialService& service);
    /// A battle result keeps an entry for a tutorial that it started and which is done for good once it ends, until it
    /// ends, so that a start after a quit brings it again: first the trigger that started it, then, as the tutorial
    /// goes on, the id of the step to resume it from. Whether the entry's tutorial is shown now.
    static bool IsRunningFrom(const std::string& entry);
    /// Whether the entry is the id of a step, from which its tutorial is then started if it may start, rather than a
    /// trigger.
    static bool ResumeFrom(const std::string& entry);

    void Init();
    void Dispose() override;
    void SkipActiveTutorials() override;

    /// Repeatable tutorials do not count.
    bool HasActiveTutorials() const;
    services::TutorialsSaveData& SavedTutorials() const;

    /// With the new value of `HasActiveTutorials`.
    Event<bool> TutorialActiveChanged;
    TutorialTargetObjectFinder TargetObjectFinder;

private:
    void SendTrigger_Internal(const std::string& trigger);
    void OnTutorialEnded(const std::string& mainName);
    /// The trigger that starts it, or the id of one of its steps.
    bool IsResultEntryOf(const std::string& mainName, const std::string& entry) const;
    void OnResumePointReached(const TutorialData& step);

    IInputService& _inputService;
    data::IPrefabFactory& _prefabFactory;
    services::ISaveLoadService& _saves;
    TutorialsConfig& _config;
    std::unique_ptr<TutorialCustomDataHandler> _customDataHandler;
    Ref<TutorialHandler> _tutorialHandler;
};

} // namespace ui
