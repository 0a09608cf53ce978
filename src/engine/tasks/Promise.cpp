/*
 * Chains steps through shared states that settle once, either resolved or with an exception.
 * `Then` hangs a continuation on one state that settles the next, so an outcome travels down the
 * chain inside the first `Resolve`. A chain fails only when a step throws, and `Done` hands that
 * failure to the handler.
 */
#include "engine/tasks/Promise.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace {

struct UnhandledRejections {
    Promise::RejectionHandler Handler = Log::Exception;
};

} // namespace

struct Promise::State {
    using Continuation = std::function<void(std::exception_ptr)>;

    bool IsSettled = false;
    std::exception_ptr Failure;
    std::vector<Continuation> Continuations;

    void Settle(const std::exception_ptr& failure) {
        if (std::exchange(IsSettled, true))
            Fail("The promise is already settled");
        Failure = failure;
        // The flag is already set and the list taken out, so a continuation added from within this
        // loop runs at once and cannot disturb the iteration.
        for (const Continuation& continuation : std::exchange(Continuations, {}))
            continuation(failure);
    }

    void WhenSettled(Continuation continuation) {
        if (IsSettled)
            continuation(Failure);
        else
            Continuations.push_back(std::move(continuation));
    }
};

Promise::Promise() : _state(std::make_shared<State>()) {}

Promise Promise::Resolved() {
    Promise promise;
    promise.Resolve();
    return promise;
}

void Promise::Resolve() {
    _state->Settle(nullptr);
}

Promise Promise::Then(Action step) const {
    Promise next;
    // Holding the next state here keeps the rest of the chain alive while this promise is pending.
    _state->WhenSettled([step = std::move(step), nextState = next._state](std::exception_ptr failure) {
        try {
            if (!failure)
                step();
        } catch (...) {
            failure = std::current_exception();
        }
        // Outside the `try`, so that an exception from a later continuation is not mistaken for a
        // failure of `step` and settled a second time.
        nextState->Settle(failure);
    });
    return next;
}

void Promise::Done() const {
    _state->WhenSettled([](const std::exception_ptr& failure) {
        try {
            if (failure)
                std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            Local<UnhandledRejections>().Handler(exception);
        }
    });
}

void Promise::SetUnhandledRejectionHandler(RejectionHandler handler) {
    Local<UnhandledRejections>().Handler = std::move(handler);
}

} // namespace engine
