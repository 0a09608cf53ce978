#pragma once

#include "framework/di/DiWrapper.h"
#include "framework/states/States.h"
#include "framework/ticks/TickableService.h"

namespace framework {

/// Builds a new state object, by constructor injection, for each entry.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;

    template <class T>
    std::shared_ptr<T> GetState() {
        return Resolver().Resolve<T>();
    }

private:
    virtual DependencyResolver& Resolver() = 0;
};

class StateFactory final : public IStateFactory {
    DependencyResolver& Resolver() override { return DiWrapper::Resolver(); }
};

/// The top-level flow of the game. `Enter` returns once the request is under way: the new state is created and
/// entered when the active one has finished its exit.
class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;

    template <class TState, class... TPayload>
    void Enter(TPayload... payload) {
        RequestChange(
            [](IStateFactory& factory) -> std::shared_ptr<IExitableState> { return factory.GetState<TState>(); },
            [payload...](IExitableState& state) { static_cast<TState&>(state).Enter(payload...); });
    }

    /// Null before the first entry.
    virtual IExitableState* ActiveState() const = 0;

protected:
    using CreateState = std::shared_ptr<IExitableState> (*)(IStateFactory&);
    using EnterState = std::function<void(IExitableState&)>;

    virtual void RequestChange(CreateState create, EnterState enter) = 0;
};

class GameStateMachine final : public IGameStateMachine, public IDisposable, public ITickable, public IFixedTickable {
public:
    INJECT(GameStateMachine(IStateFactory& stateFactory, TickableService& tickableService,
                            FixedTickableService& fixedTickableService));

    IExitableState* ActiveState() const override { return _activeState.get(); }
    void Dispose() override;
    void Tick(float deltaTime) override;
    void FixedTick(float deltaTime) override;

private:
    void RequestChange(CreateState create, EnterState enter) override;
    void Activate(const std::shared_ptr<IExitableState>& state, const EnterState& enter);

    IStateFactory& _stateFactory;
    TickableService& _tickableService;
    FixedTickableService& _fixedTickableService;
    std::shared_ptr<IExitableState> _activeState;
};

} // namespace framework
