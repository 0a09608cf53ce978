/*
 * A worker thread reads inotify events for one folder and passes matching names to a callback,
 * until it has acted often enough or the destructor raises the stop flag. The watch exists before
 * the constructor returns, so a file made right afterwards is not missed.
 */
#include "support/FileWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace tests {

FileWatch::FileWatch(const std::filesystem::path& folder, std::string prefix,
                     std::function<void(const std::string&)> act, int most)
    : _watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (_watch < 0 || inotify_add_watch(_watch, folder.c_str(), IN_CREATE) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
    _thread = std::thread([this, prefix = std::move(prefix), act = std::move(act), most] {
        alignas(inotify_event) std::array<char, 4096> buffer{};
        while (!_isStopping && _acted < most) {
            pollfd ready{_watch, POLLIN, 0};
            // The 20 ms limit lets the loop notice the stop flag when no file is ever made.
            if (poll(&ready, 1, 20) <= 0)
                continue;
            const ssize_t size = read(_watch, buffer.data(), buffer.size());
            for (ssize_t at = 0; at < size && _acted < most;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                // Events vary in length, as each is followed by `len` bytes of padded name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const std::string name = event->len > 0 ? std::string(event->name) : std::string();
                if (name.starts_with(prefix)) {
                    act(name);
                    ++_acted;
                }
            }
        }
    });
}

FileWatch::~FileWatch() {
    _isStopping = true;
    // Joined before the descriptor is closed, since the thread still polls it.
    if (_thread.joinable())
        _thread.join();
    if (_watch >= 0)
        close(_watch);
}

} // namespace tests
