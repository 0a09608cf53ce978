/*
 * Ties launched tasks and kept subscriptions to the life of one object, and drops both when it
 * retires.
 */
#include "engine/tasks/Owner.h"

namespace engine {

Owner::Owner() = default;

Owner::~Owner() {
    Retire();
}

void Owner::Launch(Task<> task) {
    // Once life has ended, a finished task is still let through, so that its failure gets logged.
    if (IsAlive() || task.IsDone())
        _tasks.Launch(std::move(task));
}

void Owner::Keep(Subscription subscription) {
    if (_subscriptions.size() == _subscriptions.capacity())
        std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept.IsActive(); });
    if (IsAlive())
        _subscriptions.push_back(std::move(subscription));
}

void Owner::Retire() {
    EndLife();
    _subscriptions.clear();
    _tasks.StopAll();
}

} // namespace engine
