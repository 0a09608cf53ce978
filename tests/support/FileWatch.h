#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace tests {

/// Watches a folder, on a thread of its own, and runs `act` the moment a file whose name begins with `prefix` is made
/// there, as another program that reacts to a write would: given its name, while the writer goes on. Acts at most
/// `most` times, and stops with the watch.
class FileWatch {
public:
    FileWatch(const std::filesystem::path& folder, std::string prefix, std::function<void(const std::string&)> act,
              int most = 1);
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    ~FileWatch();

    /// How often it has acted.
    int Acted() const { return _acted; }

private:
    int _watch = -1;
    std::atomic<bool> _isStopping = false;
    std::atomic<int> _acted = 0;
    std::thread _thread;
};

} // namespace tests
