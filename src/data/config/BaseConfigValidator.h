#pragma once

#include <string>
#include <vector>

namespace data {

/// Checks loaded tables for faults that a single row cannot show. Validators run at the start of a debug run.
class BaseConfigValidator {
public:
    virtual ~BaseConfigValidator() = default;
    virtual void Validate() = 0;

protected:
    /// Logs the messages that are not blank as one report and throws with it, unless there are none.
    void TryShowError(const std::vector<std::string>& messages) const;
};

} // namespace data
