#include "Runs.h"

#include <algorithm>
#include <string_view>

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

/// Prints as usual, and remembers whether a benchmark stopped with an error, which the library itself only prints.
class FailureCountingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        Failures += std::ranges::count_if(runs, &Run::error_occurred);
        ConsoleReporter::ReportRuns(runs);
    }

    int64_t Failures = 0;
};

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
    // A filter that matches nothing would pass without running anything.
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return ran > 0 && reporter.Failures == 0 ? 0 : 1;
}
