#pragma once

#include "engine/tasks/Task.h"

#include <memory>

namespace engine {

/// The reading end of a `CancellationSource`. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _isCancelled && *_isCancelled; }

    void ThrowIfCancelled() const {
        if (IsCancelled())
            throw OperationCanceled();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> isCancelled) : _isCancelled(std::move(isCancelled)) {}

    std::shared_ptr<const bool> _isCancelled;
};

/// Cancels the waits that were given its token. They notice at their next test, not inside `Cancel`.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_isCancelled); }
    bool IsCancelled() const { return *_isCancelled; }
    void Cancel() { *_isCancelled = true; }

private:
    std::shared_ptr<bool> _isCancelled = std::make_shared<bool>(false);
};

} // namespace engine
