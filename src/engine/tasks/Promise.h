#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <memory>

namespace engine {

/// A step that may finish later. Its continuations run inside the resolving call. Copies share one state.
class Promise {
public:
    using RejectionHandler = std::function<void(const std::exception&)>;

    /// A pending promise.
    Promise();
    static Promise Resolved();

    void Resolve();

    /// Runs `step` once this promise is resolved. A failure skips the rest of the chain.
    [[nodiscard]] Promise Then(Action step) const;

    /// Ends a chain: its failure goes to the unhandled-rejection handler, which by default logs it.
    void Done() const;
    static void SetUnhandledRejectionHandler(RejectionHandler handler);

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace engine
