/*
 * Lets code outside a coroutine decide when and how a task ends. The first `TrySet` call to arrive
 * records the status with a value or an exception in the shared state, then fires its signal. Each
 * `Wait` is a small coroutine that reads its outcome from that state, at once if it is already
 * there.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/tasks/Signal.h"

#include <memory>
#include <variant>

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };
DESCRIBE_ENUM(TaskStatus, Pending, Succeeded, Faulted, Canceled)

/// A task completed by hand. Copies share one state; all awaiters resume inside the completing call.
template <class T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    TaskStatus Status() const { return _state->Status; }
    bool IsPending() const { return Status() == TaskStatus::Pending; }
    Task<T> Wait() const { return WaitFor(_state); }

    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return Complete(TaskStatus::Succeeded, Stored(), nullptr);
    }
    bool TrySetResult(Stored value) { return Complete(TaskStatus::Succeeded, std::move(value), nullptr); }
    bool TrySetException(std::exception_ptr failure) {
        return Complete(TaskStatus::Faulted, std::nullopt, std::move(failure));
    }
    bool TrySetCanceled() {
        return Complete(TaskStatus::Canceled, std::nullopt, std::make_exception_ptr(OperationCanceled()));
    }

private:
    struct State {
        TaskStatus Status = TaskStatus::Pending;
        std::optional<Stored> Value;
        std::exception_ptr Failure;
        Signal Completed;
    };

    static Task<T> WaitFor(std::shared_ptr<State> state) {
        // A signal does not remember past firings, so a wait that begins after completion must not
        // reach it.
        if (state->Status == TaskStatus::Pending)
            co_await state->Completed;
        if (state->Failure)
            std::rethrow_exception(state->Failure);
        // Copied, not moved, for other waits may still read the same value.
        if constexpr (!std::is_void_v<T>)
            co_return *state->Value;
    }

    bool Complete(TaskStatus status, std::optional<Stored> value, std::exception_ptr failure) {
        // The first completion wins; later ones change nothing and report false.
        if (!IsPending())
            return false;
        _state->Status = status;
        _state->Value = std::move(value);
        _state->Failure = std::move(failure);
        // Comes last, because the awaiters resume inside this call and read the fields set above.
        _state->Completed.Fire();
        return true;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace engine
