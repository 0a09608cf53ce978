/*
 * Hands each log entry to the subscribers of one shared event and stores none itself; a capture is
 * such a subscriber, which keeps copies to search.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Event<const LogEntry&>& Log::Written() {
    static Event<const LogEntry&> written;
    return written;
}

void Log::Write(LogLevel level, std::string message) {
    Written().Invoke(LogEntry{level, std::move(message)});
}

// The callback fills `_entries`, which is declared before the subscription and so outlives it.
LogCapture::LogCapture()
    : _subscription(Log::Written().Subscribe([this](const LogEntry& entry) { _entries.push_back(entry); })) {}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> messages;
    for (const LogEntry& entry : _entries) {
        if (entry.Level == level)
            messages.push_back(entry.Message);
    }
    return messages;
}

// Case matters; an empty text is found once there is an entry.
bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(_entries,
                               [&](const LogEntry& entry) { return entry.Message.find(text) != std::string::npos; });
}

} // namespace engine
