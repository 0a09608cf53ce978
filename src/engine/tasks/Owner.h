#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskScope.h"

#include <vector>

namespace engine {

/// The base of whatever starts tasks, listens to events or is the target of tweens: all of them end with it.
class Owner : public Tracked {
public:
    Owner();
    ~Owner() override;

    /// Runs a task without awaiting it. Its failure is logged.
    void Launch(Task<> task);

    template <class T>
    void Launch(Task<T> task) {
        Launch(Discard(std::move(task)));
    }

    /// Subscribes for the rest of this object's life. To unsubscribe earlier, keep a `Subscription` instead.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Callback handler) {
        Keep(event.Subscribe(std::move(handler)));
    }

    void Keep(Subscription subscription);

    /// Ends its tasks, subscriptions and handles now, ahead of the destructor. The scene does this to a destroyed
    /// component and the container to a disposed service.
    void Retire();

private:
    TaskScope _tasks;
    std::vector<Subscription> _subscriptions;
};

} // namespace engine
