/*
 * Runs registered objects from an engine loop subscription, passing them the same delta time
 * within a pass. Objects are held as plain pointers, so they must unregister before they are
 * destroyed.
 */
#include "framework/ticks/TickableService.h"

#include "services/analytics/StatisticsService.h"

namespace framework {

template <class T>
TickableBaseService<T>::TickableBaseService(Phase loopPoint)
    : _loop(Engine::Current().On(loopPoint, [this] { TickAll(); })) {}

template <class T>
void TickableBaseService<T>::Register(T& tickable) {
    _tickables.push_back(&tickable);
}

template <class T>
void TickableBaseService<T>::Unregister(T& tickable) {
    if (const auto first = std::ranges::find(_tickables, &tickable); first != _tickables.end())
        _tickables.erase(first);
}

template <class T>
void TickableBaseService<T>::Dispose() {
    _loop.Reset();
    _tickables.clear();
    _cachedTickables.clear();
    ClearLastError();
}

template <class T>
void TickableBaseService<T>::TickAll() {
    const float deltaTime = Time::DeltaTime();
    // Ticks may register or unregister objects; working on a copy keeps the pass stable, and
    // newcomers wait for the next one.
    _cachedTickables = _tickables;
    // By index, because a tick may dispose this driver.
    for (size_t i = 0; i < _cachedTickables.size(); ++i) {
        try {
            Tick(*_cachedTickables[i], deltaTime);
        } catch (const std::exception& exception) {
            // Messages A, A, B, A give three reports, as only the previous message is compared. A
            // successful tick does not reset it.
            if (std::exchange(_lastException, exception.what()) != exception.what())
                services::StatisticsService::ReportError("[TickableBaseService]", exception);
        }
    }
}

template class TickableBaseService<ITickable>;
template class TickableBaseService<IFixedTickable>;

} // namespace framework
