// Benchmarks planted to break a single run of the benchmarks: each of the first ones ends the whole process in its
// own way, with a status of success where it gives one, so the one after it never runs. `bench --once` must fail on
// each of them.
#include "Runs.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

/// One way of ending the whole process, with the name of the benchmark that ends by it.
struct Ending {
    const char* Name;
    void (*End)();
};

constexpr Ending Endings[] = {
    {"EndsByExit", [] { std::exit(0); }},
    // Skips what `exit` runs at its end.
    {"EndsByUnderscoreExit", [] { _exit(0); }},
    {"EndsByQuickExit", [] { std::quick_exit(0); }},
    // As a timeout or the system's lack of memory would.
    {"EndsByKill", [] { std::raise(SIGKILL); }},
};

// Registered before the benchmark below, so that they run first.
const bool IsRegistered = [] {
    for (const Ending& ending : Endings) {
        benchmark::RegisterBenchmark(ending.Name, [end = ending.End](benchmark::State& state) {
            for (auto _ : state)
                end();
        })->Apply(bench::Tracked);
    }
    return true;
}();

void NeverReached(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(NeverReached)->Apply(bench::Tracked);

} // namespace
