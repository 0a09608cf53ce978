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
    Log::Error("{0} {1} failed:\n{2}", TagUtils::GD, ShortTypeName(typeid(*this)), findings);
    Fail("Setup validation failed (see message above)");
}

} // namespace data
