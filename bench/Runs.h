#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace bench {

/// Every benchmark is registered through one of these (`->Apply(Tracked)`, `->Apply(Sizes<100, 1000>)`), so that
/// `bench --once` can run each of them for a single iteration at its smallest size: the tests do, to keep the
/// benchmarks building and working where no timing is judged.
void Tracked(benchmark::internal::Benchmark* benchmark);
/// Tracks the benchmark with the arguments it is run with, of which `--once` takes the first.
void TrackedWithSizes(benchmark::internal::Benchmark* benchmark, std::vector<int64_t> sizes);

template <int64_t... Arguments>
void Sizes(benchmark::internal::Benchmark* benchmark) {
    TrackedWithSizes(benchmark, {Arguments...});
}

} // namespace bench
