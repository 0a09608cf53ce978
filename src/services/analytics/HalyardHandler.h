#pragma once

namespace services {

/// The publisher's level hooks. Its SDK is not part of this build, so they do nothing.
class HalyardHandler {
public:
    void NotifyLevelStarted(int /*level*/) {}
    void NotifyLevelCompleted(int /*level*/) {}
    void NotifyLevelFailed(int /*level*/) {}
};

} // namespace services
