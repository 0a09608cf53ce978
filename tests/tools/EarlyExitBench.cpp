// Benchmarks planted to break a single run of the benchmarks: the first ends the whole process with a status of
// success, so the one after it never runs. `bench --once` must fail on them.
#include "Runs.h"

#include <cstdlib>

namespace {

void EndsTheProcess(benchmark::State& state) {
    for (auto _ : state)
        std::exit(0);
}
BENCHMARK(EndsTheProcess)->Apply(bench::Tracked);

void NeverReached(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(NeverReached)->Apply(bench::Tracked);

} // namespace
