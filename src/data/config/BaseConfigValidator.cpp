#include "data/config/BaseConfigValidator.h"

#include "data/text/TagUtils.h"
#include "framework/Prelude.h"

namespace data {

void BaseConfigValidator::TryShowError(const std::vector<std::string>& messages) const {
    std::string findings;
    for (const std::string& message : messages) {
        if (!strings::IsBlank(message))
            findings += message + "\n";
    }
    if (findings.empty())
        return;
    const std::string report =
        fmt::format("{0} {1} failed:\n{2}", TagUtils::GD, ShortTypeName(typeid(*this)), findings);
    Log::Error(report);
    // The failure carries the report too, for whoever sees it without the log: a test, or the pop-up of a debug run.
    Fail("Setup validation failed (see message above)\n{0}", report);
}

} // namespace data
