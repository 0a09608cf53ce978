#pragma once

#include "engine/ecs/Context.h"

#include <memory>
#include <vector>

namespace engine::ecs {

/// A system derives from one interface for each pass it takes part in.
class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

/// An ordered list of systems, which may be lists themselves. Each pass walks it in order, depth first.
class Systems : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem, public ITearDownSystem {
public:
    Systems();
    ~Systems() override;

    void Add(std::shared_ptr<ISystem> system);
    const std::vector<std::shared_ptr<ISystem>>& Children() const { return _children; }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

private:
    template <class Visit>
    void ForEachReactive(Visit visit);

    std::vector<std::shared_ptr<ISystem>> _children;
    std::vector<IInitializeSystem*> _initializing;
    std::vector<IExecuteSystem*> _executing;
    std::vector<ICleanupSystem*> _cleaning;
    std::vector<ITearDownSystem*> _tearingDown;
};

/// The type-free half of `ReactiveSystem`. It collects from its construction on, and retains what it collects.
class ReactiveSystemBase : public IExecuteSystem, private IGroupObserver {
public:
    ~ReactiveSystemBase() override;

    void Activate();
    /// Stops collecting and forgets what was collected.
    void Deactivate();
    void Clear();

    void Execute() final;

protected:
    ReactiveSystemBase(Context& context, const Trigger& trigger);

private:
    virtual void React(const std::vector<Entity*>& collected) = 0;

    void OnEntered(Entity& entity) override;
    void OnLeft(Entity& entity) override;
    void OnUpdated(Entity& entity) override;
    void Collect(Entity& entity);

    Ref<Context> _context;
    Trigger _trigger;
    std::vector<Entity*> _collected;
    std::vector<Entity*> _running;
    bool _isActive = false;
};

/// Runs only when entities have met its trigger since its last run, each of them once, in the order they did.
template <class E>
class ReactiveSystem : public ReactiveSystemBase {
public:
    using ReactiveSystemBase::Execute;

protected:
    ReactiveSystem(ContextOf<E>& context, const Trigger& trigger) : ReactiveSystemBase(context, trigger) {}

    /// A collected entity may have changed since, or been destroyed.
    virtual bool Filter(const E& entity) const = 0;
    virtual void Execute(const std::vector<E*>& entities) = 0;

private:
    void React(const std::vector<Entity*>& collected) final {
        _accepted.clear();
        for (Entity* entity : collected)
            if (Filter(static_cast<E&>(*entity)))
                _accepted.push_back(static_cast<E*>(entity));
        if (!_accepted.empty())
            Execute(_accepted);
    }

    std::vector<E*> _accepted;
};

} // namespace engine::ecs
