#pragma once

#include "engine/tasks/Task.h"

namespace engine {

/// The one primitive that tasks really wait on: `co_await signal` waits for the next `Fire`.
/// Those still waiting when it is destroyed are never resumed.
class Signal {
    /// A link of the circular list of waiters; it unlinks itself when its coroutine is destroyed.
    struct Link {
        Link* Previous = this;
        Link* Next = this;
        detail::TaskState* Waiter = nullptr;

        Link() = default;
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;
        ~Link() { Unlink(); }

        void InsertBefore(Link& other);
        void Unlink();
    };

public:
    struct Awaiting {
        Link& Head;
        Link Own{};

        bool await_ready() const { return false; }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            Own.Waiter = &waiter.promise();
            Own.InsertBefore(Head);
            Own.Waiter->Suspend();
        }

        void await_resume() const { Own.Waiter->ThrowIfOwnerIsGone(); }
    };

    Awaiting operator co_await() { return {_head}; }

    /// Resumes the present waiters in order, inside the call.
    void Fire();

private:
    Link _head;
};

} // namespace engine
