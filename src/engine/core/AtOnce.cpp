/*
 * Spreads numbered work over several threads. The caller's thread and its helpers draw the next
 * number from one shared atomic counter, so a slow item holds up only the thread that took it.
 * Failures are read once the helpers have joined at the end of their block.
 */
#include "engine/core/AtOnce.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

void DoAtOnce(int count, int threads, const std::function<void(int)>& work) {
    threads = std::clamp(threads, 1, std::max(count, 1));
    if (threads == 1) {
        for (int item = 0; item < count; ++item)
            work(item);
        return;
    }
    std::atomic<int> next = 0;
    std::vector<std::exception_ptr> failures(static_cast<size_t>(threads));
    const auto take = [&](int thread) {
        try {
            for (int item = next++; item < count; item = next++)
                work(item);
        } catch (...) {
            failures[static_cast<size_t>(thread)] = std::current_exception();
            // Leaves nothing for the other threads to take; items already taken still run to their
            // end.
            next = count;
        }
    };
    {
        std::vector<std::jthread> others;
        others.reserve(static_cast<size_t>(threads - 1));
        for (int thread = 1; thread < threads; ++thread)
            others.emplace_back(take, thread);
        take(0);
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

int ThreadsFor(int64_t items, int64_t perThread, int most) {
    const int64_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    // With 1000 items, 300 per thread and room for 8, this gives 1000 / 300 = 3.
    return static_cast<int>(
        std::clamp<int64_t>(items / std::max<int64_t>(perThread, 1), 1, std::min<int64_t>(most, cores)));
}

} // namespace engine
