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
    /// Whether a tutorial that the trigger starts, and which is done for good once it ends, is shown now. Its trigger
    /// is kept until then, so that a start after a quit brings it again.
    static bool IsRunningFrom(const std::string& trigger);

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
    bool StartsOnTrigger(const std::string& mainName, const std::string& trigger) const;

    IInputService& _inputService;
    data::IPrefabFactory& _prefabFactory;
    services::ISaveLoadService& _saves;
    TutorialsConfig& _config;
    std::unique_ptr<TutorialCustomDataHandler> _customDataHandler;
    Ref<TutorialHandler> _tutorialHandler;
};

} // namespace ui
