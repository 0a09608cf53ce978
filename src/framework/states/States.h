#pragma once

#include "engine/tasks/Promise.h"
#include "framework/Prelude.h"

namespace framework {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    /// The state stays active, and ticking, until the promise resolves.
    virtual Promise BeginExit() = 0;
    virtual void EndExit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    virtual void Update() = 0;
};

class IFixedUpdateable {
public:
    virtual ~IFixedUpdateable() = default;
    virtual void FixedUpdate() = 0;
};

template <class Interface>
class ImmediateExitState : public Interface {
public:
    Promise BeginExit() final {
        Exit();
        return Promise::Resolved();
    }
    void EndExit() final {}

protected:
    virtual void Exit() {}
};

/// A state that is left at once.
class SimpleState : public ImmediateExitState<IState> {
public:
    void Enter() override {}
};

template <class TPayload>
class SimplePayloadState : public ImmediateExitState<IPayloadState<TPayload>> {
public:
    void Enter(TPayload) override {}
};

/// A state that is left at its next frame tick, so never in the middle of a fixed step.
/// Of several requests made before then, the last one wins.
class EndOfFrameExitState : public IState, public IUpdateable, public IFixedUpdateable {
public:
    void Enter() override {}
    Promise BeginExit() final;
    void EndExit() final;
    void Update() final;
    void FixedUpdate() final;

protected:
    bool ExitWasRequested() const { return _exitPromise.has_value(); }

    virtual void ExitOnEndOfFrame() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}

private:
    std::optional<Promise> _exitPromise;
};

} // namespace framework
