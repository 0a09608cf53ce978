#pragma once

#include "framework/Prelude.h"

namespace framework {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick(float deltaTime) = 0;
};

/// Ticks the registered objects at one point of the loop, each in its own guard.
/// A failure is reported once for as long as it repeats.
template <class T>
class TickableBaseService : public IDisposable {
public:
    void Register(T& tickable);
    /// The tick in progress still reaches it.
    void Unregister(T& tickable);
    void ClearLastError() { _lastException.reset(); }
    void Dispose() override;

protected:
    explicit TickableBaseService(Phase loopPoint);
    virtual void Tick(T& tickable, float deltaTime) = 0;

private:
    void TickAll();

    std::vector<T*> _tickables;
    std::vector<T*> _cachedTickables;
    std::optional<std::string> _lastException;
    Subscription _loop;
};

extern template class TickableBaseService<ITickable>;
extern template class TickableBaseService<IFixedTickable>;

class TickableService final : public TickableBaseService<ITickable> {
public:
    TickableService() : TickableBaseService(Phase::Update) {}

private:
    void Tick(ITickable& tickable, float deltaTime) override { tickable.Tick(deltaTime); }
};

class FixedTickableService final : public TickableBaseService<IFixedTickable> {
public:
    FixedTickableService() : TickableBaseService(Phase::FixedUpdate) {}

private:
    void Tick(IFixedTickable& tickable, float deltaTime) override { tickable.FixedTick(deltaTime); }
};

} // namespace framework
