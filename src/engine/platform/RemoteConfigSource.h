#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/tasks/Task.h"

#include <string>
#include <vector>

namespace engine {

enum class FetchStatus { Success, Failure, Pending };
DESCRIBE_ENUM(FetchStatus, Success, Failure, Pending)

/// Texts published from outside the build. Fetched values are seen only once they are activated.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;

    virtual Task<FetchStatus> Fetch(TimeSpan cacheExpiration) = 0;
    /// False when there was nothing new.
    virtual Task<bool> Activate() = 0;
    /// Empty for a key that it does not hold.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> GetKeysByPrefix(const std::string& prefix) const = 0;
};

} // namespace engine
