/*
 * Joins a validator's findings into one report, logs it and throws it. Blank messages count as no
 * finding, so a list of nothing but blanks passes like an empty one.
 */
#include "data/config/BaseConfigValidator.h"

#include "data/text/TagUtils.h"
#include "framework/Prelude.h"

namespace data {

SetupValidationError::SetupValidationError(std::string report)
    : Error("Setup validation failed (see message above)"), _report(std::move(report)) {}

void BaseConfigValidator::TryShowError(const std::vector<std::string>& messages) const {
    std::string findings;
    for (const std::string& message : messages) {
        if (!strings::IsBlank(message))
            findings += message + "\n";
    }
    if (findings.empty())
        return;
    std::string report = fmt::format("{0} {1} failed:\n{2}", TagUtils::GD, ShortTypeName(typeid(*this)), findings);
    // Logging comes first, because the next line moves the text into the exception.
    Log::Error(report);
    throw SetupValidationError(std::move(report));
}

} // namespace data
