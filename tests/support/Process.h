#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tests {

/// A program started with exactly these words and environment, its output going to a file. It leads a process group
/// of its own, which it takes down when it ends, and it is asked to end when the test does, even a test that is killed.
class Process {
public:
    /// `passedOn`, when given, stays open in the program as descriptor 3. One `withoutRootPowers` runs as a player's
    /// own user would, even when the test runs as the superuser: it may not read or write a file that its mode keeps
    /// from it.
    Process(std::vector<std::string> words, std::vector<std::string> environment, const std::filesystem::path& output,
            int passedOn = -1, bool withoutRootPowers = false);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    /// Asks first, so that a display server can remove its lock and socket.
    ~Process();

    bool IsStarted() const { return _id > 0; }
    bool IsRunning() { return IsStarted() && !Wait(std::chrono::milliseconds(0)); }
    pid_t Id() const { return _id; }

    /// The exit code, once the program has ended within the time; 128 and the signal for one that a signal ended.
    std::optional<int> Wait(std::chrono::milliseconds time);

private:
    pid_t _id = -1;
    std::optional<int> _exitCode;
};

/// The whole file, empty when there is none.
std::string ReadText(const std::filesystem::path& file);

} // namespace tests
