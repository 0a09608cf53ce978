/*
 * Holds the one active state, forwards frame and fixed ticks to it, and replaces it on request. A
 * change runs in a fixed order: the old state exits, the new one is created, made active and then
 * entered.
 */
#include "framework/states/GameStateMachine.h"

namespace framework {

GameStateMachine::GameStateMachine(IStateFactory& stateFactory, TickableService& tickableService,
                                   FixedTickableService& fixedTickableService)
    : _stateFactory(stateFactory), _tickableService(tickableService), _fixedTickableService(fixedTickableService) {
    _tickableService.Register(*this);
    _fixedTickableService.Register(*this);
}

void GameStateMachine::Dispose() {
    _tickableService.Unregister(*this);
    _fixedTickableService.Unregister(*this);
    // Freed ahead of the services, some of which are younger than this machine and older than the state.
    Engine::Current().FreeLater(std::move(_activeState));
}

void GameStateMachine::Tick(float) {
    // The cast gives null both for a state that takes no updates and when there is no state yet.
    if (auto* state = dynamic_cast<IUpdateable*>(_activeState.get()))
        state->Update();
}

void GameStateMachine::FixedTick(float) {
    if (auto* state = dynamic_cast<IFixedUpdateable*>(_activeState.get()))
        state->FixedUpdate();
}

void GameStateMachine::RequestChange(CreateState create, EnterState enter) {
    if (!_activeState) {
        const auto first = create(_stateFactory);
        // The lambda borrows `first` and `enter`, so it has to run before this method returns.
        Promise::Resolved().Then([&] { Activate(first, enter); }).Done();
        return;
    }
    _activeState->BeginExit()
        .Then([this] { _activeState->EndExit(); })
        .Then([this, create, enter = std::move(enter)] { Activate(create(_stateFactory), enter); })
        .Done();
}

void GameStateMachine::Activate(const std::shared_ptr<IExitableState>& state, const EnterState& enter) {
    // The old state is usually still on the stack.
    Engine::Current().FreeLater(std::exchange(_activeState, state));
    // Entered after the swap, so an `Enter` that requests another change makes this state exit,
    // not the previous one.
    enter(*state);
}

} // namespace framework
