#include "Runs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unistd.h>

namespace bench {
namespace {

struct Registration {
    benchmark::internal::Benchmark* Benchmark;
    std::vector<int64_t> Sizes;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

/// Prints as usual, and remembers whether a benchmark stopped with an error, which the library itself only prints,
/// and which benchmarks reported at all.
class FailureCountingReporter final : public benchmark::ConsoleReporter {
public:
    bool ReportContext(const Context& context) override {
        IsRunning = true;
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        Failures += std::ranges::count_if(runs, &Run::error_occurred);
        for (const Run& run : runs)
            Reported.insert(run.benchmark_name());
        ConsoleReporter::ReportRuns(runs);
    }

    /// False when the benchmarks were only listed, as `--benchmark_list_tests` asks.
    bool IsRunning = false;
    int64_t Failures = 0;
    std::set<std::string> Reported;
};

/// Set once every benchmark of a single run has reported.
bool isRunComplete = false;

/// A benchmark that ends the process, even with a status of success, ends a single run before the benchmarks after
/// it: that run must not pass.
void FailAnUnfinishedRun() {
    if (isRunComplete)
        return;
    std::fflush(stdout);
    std::fputs("bench --once: the process ended while a benchmark ran, so the benchmarks after it never ran\n", stderr);
    std::fflush(stderr);
    _exit(1);
}

} // namespace

void Tracked(benchmark::internal::Benchmark* benchmark) {
    TrackedWithSizes(benchmark, {});
}

void TrackedWithSizes(benchmark::internal::Benchmark* benchmark, std::vector<int64_t> sizes) {
    Registrations().push_back({benchmark, std::move(sizes)});
}

} // namespace bench

int main(int argumentCount, char** arguments) {
    // Sizes are added only now, since the arguments decide which.
    const auto end = std::remove(arguments + 1, arguments + argumentCount, std::string_view("--once"));
    const bool once = end != arguments + argumentCount;
    argumentCount = static_cast<int>(end - arguments);
    for (const auto& [benchmark, sizes] : bench::Registrations()) {
        for (const int64_t size : sizes) {
            benchmark->Arg(size);
            if (once)
                break;
        }
        if (once)
            benchmark->Iterations(1);
    }

    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments))
        return 1;
    if (!once) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    bench::FailureCountingReporter reporter;
    std::atexit(bench::FailAnUnfinishedRun);
    std::at_quick_exit(bench::FailAnUnfinishedRun);
    const size_t picked = benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::isRunComplete = true;
    benchmark::Shutdown();
    // A filter that matches nothing would pass without running anything.
    if (picked == 0)
        return 1;
    if (reporter.IsRunning && reporter.Reported.size() < picked) {
        std::fprintf(stderr, "bench --once: %zu of the %zu benchmarks picked did not report\n",
                     picked - reporter.Reported.size(), picked);
        return 1;
    }
    return reporter.Failures == 0 ? 0 : 1;
}
