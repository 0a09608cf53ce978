#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

/// Ends a task whose wait was cancelled. It is not a failure: nothing logs it.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

template <class T = void>
class Task;

namespace detail {

/// The type-free state of a coroutine.
struct TaskState {
    std::coroutine_handle<> Self;
    TaskState* Awaiter = nullptr;
    std::exception_ptr Failure;
    /// Set for member coroutines of `Tracked` classes.
    LifeToken OwnerLife;
    bool IsRunning = true;
    bool IsDone = false;
    /// Its `Task` went while it was running, so it frees itself at its next wait.
    bool IsOrphaned = false;

    struct Finish {
        TaskState& State;
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return State.Finished(); }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept;

    /// Called last in `await_suspend`: it may free the coroutine.
    void Suspend() noexcept;
    void Resume();
    void ThrowIfOwnerIsGone() const;
    void RethrowFailure() const;
    void Abandon() noexcept;
    std::coroutine_handle<> Finished() noexcept;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> Value;
    void return_value(T value) { Value.emplace(std::move(value)); }
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() const noexcept {}
};

[[noreturn]] void FailUnfinishedTask();

} // namespace detail

/// A coroutine that starts at once and runs to its first real wait.
///
/// The `Task` owns it: dropping an unfinished task stops it, along with the tasks it is awaiting. So a task is either
/// awaited or handed to `Owner::Launch` (or to `Forget`, when it must outlive whoever started it).
/// A member coroutine of a `Tracked` class never resumes on a destroyed object: its wait throws `OperationCanceled`.
/// Coroutines take their parameters by value and are never capturing lambdas.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        promise_type() = default;

        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Tracked*>)
                this->OwnerLife = first.Life();
        }

        Task get_return_object() {
            this->Self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// A task with nothing to do; awaiting a `Task<>` made this way returns at once.
    Task() = default;
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        Task previous(std::exchange(_state, std::exchange(other._state, nullptr)));
        return *this;
    }
    ~Task() {
        if (_state)
            _state->Abandon();
    }

    bool IsDone() const { return !_state || _state->IsDone; }

    /// The value of a finished task; throws its failure if it has one.
    T Result() {
        if (!IsDone() || (!_state && !std::is_void_v<T>))
            detail::FailUnfinishedTask();
        if (_state)
            _state->RethrowFailure();
        if constexpr (!std::is_void_v<T>)
            return std::move(*_state->Value);
    }

    struct Awaiting {
        Task& Awaited;
        detail::TaskState* Waiter = nullptr;

        Awaiting(Task& awaited) : Awaited(awaited) {}
        Awaiting(const Awaiting&) = delete;
        ~Awaiting() {
            if (Awaited._state)
                Awaited._state->Awaiter = nullptr;
        }

        bool await_ready() const { return Awaited.IsDone(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            Awaited._state->Awaiter = Waiter = &waiter.promise();
            Waiter->Suspend();
        }

        T await_resume() {
            if (Waiter)
                Waiter->ThrowIfOwnerIsGone();
            return Awaited.Result();
        }
    };

    /// A task has one awaiter; share a `CompletionSource` to have several.
    Awaiting operator co_await() { return {*this}; }

private:
    explicit Task(detail::TaskResult<T>* state) : _state(state) {}

    detail::TaskResult<T>* _state = nullptr;
};

/// Awaits a task for its effect alone.
template <class T>
Task<> Discard(Task<T> task) {
    co_await task;
}

} // namespace engine
