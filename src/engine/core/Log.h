#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `Exception` marks a failure that nobody handled; play scripts fail on it.
enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
};

/// The process-wide log. It writes nowhere by itself: the host, tools and tests subscribe to `Written`.
class Log {
public:
    static void Write(LogLevel level, std::string message);
    static Event<const LogEntry&>& Written();

    static void Info(std::string message) { Write(LogLevel::Info, std::move(message)); }
    static void Warning(std::string message) { Write(LogLevel::Warning, std::move(message)); }
    static void Error(std::string message) { Write(LogLevel::Error, std::move(message)); }
    static void Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    /// Runs `action` and logs its failure instead of passing it on.
    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (const std::exception& exception) {
            Exception(exception);
        }
    }
};

/// Collects everything logged while it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    Subscription _subscription;
};

} // namespace engine
