// Benchmarks planted to break a single run of the benchmarks: each of the first ones ends the whole process in its
// own way, with a status of success where it gives one, so the one after it never runs. `bench --once` must fail on
// each of them.
#include "Runs.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

void EndsByExit(benchmark::State& state) {
    for (auto _ : state)
        std::exit(0);
}
BENCHMARK(EndsByExit)->Apply(bench::Tracked);

// Skips what `exit` runs at its end.
void EndsByUnderscoreExit(benchmark::State& state) {
    for (auto _ : state)
        _exit(0);
}
BENCHMARK(EndsByUnderscoreExit)->Apply(bench::Tracked);

void EndsByQuickExit(benchmark::State& state) {
    for (auto _ : state)
        std::quick_exit(0);
}
BENCHMARK(EndsByQuickExit)->Apply(bench::Tracked);

// As a timeout or the system's lack of memory would.
void EndsByKill(benchmark::State& state) {
    for (auto _ : state)
        std::raise(SIGKILL);
}
BENCHMARK(EndsByKill)->Apply(bench::Tracked);

void NeverReached(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(NeverReached)->Apply(bench::Tracked);

} // namespace
