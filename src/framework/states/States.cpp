#include "framework/states/States.h"

namespace framework {

Promise EndOfFrameExitState::BeginExit() {
    return _exitPromise.emplace();
}

void EndOfFrameExitState::EndExit() {
    ExitOnEndOfFrame();
    _exitPromise.reset();
}

void EndOfFrameExitState::Update() {
    if (!ExitWasRequested())
        OnUpdate();
    // A copy, because ending the exit clears the field.
    if (ExitWasRequested())
        Promise(*_exitPromise).Resolve();
}

void EndOfFrameExitState::FixedUpdate() {
    if (!ExitWasRequested())
        OnFixedUpdate();
}

} // namespace framework
