#pragma once

#include "ui/tutorial/TutorialsConfig.h"

namespace ui {

class IInputService;
class TutorialTargetObjectFinder;

/// Applies what a step does to the rest of the game: its click restriction, its time scale and its timeout.
class TutorialCustomDataHandler final : public Owner {
public:
    TutorialCustomDataHandler(IInputService& inputService, TutorialTargetObjectFinder& targetObjectFinder)
        : _inputService(inputService), _targetObjectFinder(targetObjectFinder) {}

    /// Cancelling the token cancels the timeout.
    void StartStep(const TutorialData& step, CancellationToken token, Action onTimeout);
    void StopStep(const TutorialData& step);

private:
    std::optional<std::string> TryGetButtonPath(const TutorialData& step) const;

    IInputService& _inputService;
    TutorialTargetObjectFinder& _targetObjectFinder;
    /// By step id. The target may have moved or gone by the time its path is released.
    std::map<std::string, std::string> _allowedPaths;
};

} // namespace ui
