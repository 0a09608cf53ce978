#include "Runs.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace bench {
namespace {

/// Given by the run that judges a single run to the one that it starts: the descriptor of the record of what reported.
constexpr std::string_view RecordOption = "--once-record=";

struct Registration {
    benchmark::internal::Benchmark* Benchmark;
    std::vector<int64_t> Sizes;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

/// Prints as usual, remembers whether a benchmark stopped with an error, which the library itself only prints, and
/// writes the name of each benchmark that reports to a record, at once, for the run that judges this one.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(int record) : _record(record) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        Failures += std::ranges::count_if(runs, &Run::error_occurred);
        for (const Run& run : runs) {
            const std::string line = run.benchmark_name() + "\n";
            if (write(_record, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                ++Failures;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    int64_t Failures = 0;

private:
    int _record;
};

/// The lines of a file that this process holds open, from its start.
std::vector<std::string> LinesOf(std::FILE* file) {
    std::rewind(file);
    std::vector<std::string> lines;
    std::string line;
    for (int letter = 0; (letter = std::fgetc(file)) != EOF;) {
        if (letter != '\n') {
            line += static_cast<char>(letter);
        } else if (!line.empty()) {
            lines.push_back(std::exchange(line, {}));
        }
    }
    return lines;
}

/// Runs this same program with these words, its standard output going to `output` where that is given, and gives
/// its status as `waitpid` tells it.
int RunItself(std::vector<std::string> words, std::FILE* output) {
    std::fflush(nullptr);
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Ends with the run that judges it, so that a killed run leaves no benchmark going on the machine.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
        if (output && dup2(fileno(output), STDOUT_FILENO) < 0)
            _exit(127);
        execv("/proc/self/exe", pointers.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

std::string HowItEnded(int status) {
    if (WIFEXITED(status))
        return "status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("signal ") + strsignal(WTERMSIG(status));
    return "in a way that cannot be told";
}

/// Whether the benchmarks are only listed, after `word`: the last word that names the listing decides, and it may
/// turn it off as well as on, as the library reads a flag: "0", "f", "n", "false", "no" and "off" say no.
bool IsListing(std::string_view word, bool isListing) {
    constexpr std::string_view Name = "--benchmark_list_tests";
    if (!word.starts_with(Name))
        return isListing;
    word.remove_prefix(Name.size());
    if (word.empty())
        return true;
    if (!word.starts_with('='))
        return isListing;
    std::string value(word.substr(1));
    std::ranges::transform(value, value.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (value.size() == 1)
        return std::isalnum(static_cast<unsigned char>(value[0])) && value != "0" && value != "f" && value != "n";
    return value != "false" && value != "no" && value != "off";
}

/// A single run of the benchmarks is judged from outside the process that runs them, since a benchmark may end that
/// process in any way, even `_exit(0)`, before those after it have run: every benchmark that the run picks must report.
int JudgeSingleRun(const std::vector<std::string>& words) {
    std::FILE* listing = std::tmpfile();
    std::FILE* record = std::tmpfile();
    if (!listing || !record) {
        std::perror("bench --once");
        return 1;
    }
    std::vector<std::string> listWords = words;
    listWords.emplace_back("--benchmark_list_tests=true");
    const int listed = RunItself(listWords, listing);
    const std::vector<std::string> picked = LinesOf(listing);
    if (listed != 0) {
        std::fprintf(stderr, "bench --once: the benchmarks could not be listed (%s)\n", HowItEnded(listed).c_str());
        return 1;
    }
    // A filter that matches nothing would pass without running anything.
    if (picked.empty()) {
        std::fputs("bench --once: no benchmark is picked\n", stderr);
        return 1;
    }

    std::vector<std::string> runWords = words;
    runWords.push_back(std::string(RecordOption) + std::to_string(fileno(record)));
    const int ran = RunItself(runWords, nullptr);
    const std::vector<std::string> lines = LinesOf(record);
    const std::set<std::string> reported(lines.begin(), lines.end());
    std::string missing;
    size_t missingCount = 0;
    for (const std::string& name : picked) {
        if (!reported.contains(name)) {
            missing += (missingCount++ == 0 ? "" : ", ") + name;
        }
    }
    if (missingCount > 0) {
        std::fprintf(stderr,
                     "bench --once: %zu of the %zu benchmarks picked never reported, as the run ended (%s) before "
                     "them: %s\n",
                     missingCount, picked.size(), HowItEnded(ran).c_str(), missing.c_str());
        return 1;
    }
    if (ran != 0) {
        std::fprintf(stderr, "bench --once: the run ended with %s\n", HowItEnded(ran).c_str());
        return 1;
    }
    return 0;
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
    const std::vector<std::string> words(arguments, arguments + argumentCount);
    const auto end = std::remove(arguments + 1, arguments + argumentCount, std::string_view("--once"));
    const bool once = end != arguments + argumentCount;
    argumentCount = static_cast<int>(end - arguments);
    int record = -1;
    bool isListing = false;
    for (int at = 1; at < argumentCount; ++at) {
        const std::string_view word = arguments[at];
        isListing = bench::IsListing(word, isListing);
        if (word.starts_with(bench::RecordOption)) {
            record = std::atoi(arguments[at] + bench::RecordOption.size());
            std::copy(arguments + at + 1, arguments + argumentCount, arguments + at);
            --argumentCount;
            --at;
        }
    }
    if (once && !isListing && record < 0)
        return bench::JudgeSingleRun(words);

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
    if (record < 0) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    bench::RecordingReporter reporter(record);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failures == 0 ? 0 : 1;
}
