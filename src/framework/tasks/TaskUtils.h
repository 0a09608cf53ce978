#pragma once

#include "framework/Prelude.h"

namespace framework {

/// The habits of components that await an animation or an outside event.
class TaskUtils {
public:
    /// A fresh source, with a complaint if the previous one has not succeeded. That one is left as it is.
    template <class T>
    static CompletionSource<T> CreateTaskCs(const std::optional<CompletionSource<T>>& cs) {
        if (cs && cs->Status() != TaskStatus::Succeeded)
            Log::Error("Can't create new animationCS. The current one has state '{0}'", cs->Status());
        return {};
    }

    template <class T, class... Result>
    static void SetResultForTaskCs(CompletionSource<T> cs, Result... result) {
        if (!cs.TrySetResult(std::move(result)...))
            Log::Error("Can't SetResult for animationCS. It has status '{0}'", cs.Status());
    }

    /// Calls the action after that much game time.
    static Task<> CallWithDelay(float seconds, Action action, CancellationToken token = {});

    static void CancelAndCreateCancellationTokenSource(CancellationSource& cts);
};

} // namespace framework
