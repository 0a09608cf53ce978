#pragma once

#include "engine/core/Error.h"

#include <string>
#include <vector>

namespace data {

/// What a validator throws. Its message only points at the report that the log holds above it, so that the report is
/// printed once; `Report` is for whoever has no log to look at, such as the pop-up of a start that stops.
class SetupValidationError final : public engine::Error {
public:
    explicit SetupValidationError(std::string report);

    const std::string& Report() const { return _report; }

private:
    std::string _report;
};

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
