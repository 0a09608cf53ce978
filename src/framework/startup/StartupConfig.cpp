/*
 * Checks the environment configuration in two steps: a depth-first walk looks for requirement
 * cycles, then the dependency validator counts errors. `Validate` turns either outcome, and
 * exceptions, into log lines.
 */
#include "framework/startup/StartupConfig.h"

#include "framework/validation/ConfigDependencyValidator.h"

namespace framework {
namespace {

// `path` holds the ancestors of `type` and is taken by value, so sibling branches don't see each
// other and two environments may share a requirement. With path A, B, C and type B, the message
// reads B->C->B.
void Follow(const StartupConfig& config, EEnvironmentType type, std::vector<EEnvironmentType> path) {
    const auto repeated = std::ranges::find(path, type);
    if (repeated != path.end())
        Fail("The environments require each other: {0}->{1}", fmt::format("{}", fmt::join(repeated, path.end(), "->")),
             type);
    path.push_back(type);
    for (const StartupEnvironmentConfig& entry : config.Environments) {
        if (entry.Type != type)
            continue;
        for (const EEnvironmentType required : entry.Required)
            Follow(config, required, path);
    }
}

} // namespace

void StartupConfig::CheckForCycles() const {
    for (const StartupEnvironmentConfig& entry : Environments)
        Follow(*this, entry.Type, {});
}

void StartupConfig::Validate(bool validateCollections) const {
    try {
        CheckForCycles();
        ValidateErrorHandler errors;
        ConfigDependencyValidator(Environments, errors, validateCollections).Validate();
        if (errors.ErrorCount() == 0)
            Log::Info("{0}: <color=green>Validation succeed</color>", Name);
        else
            Log::Error("{0}: <color=red>There are some errors!</color> Count: {1}", Name, errors.ErrorCount());
    } catch (const std::exception& exception) {
        // A cycle ends up here too, so callers learn of it from the log, not from an exception.
        Log::Error("{0}: <color=red>Can't resolve dependencies!</color> {1}", Name, exception.what());
    }
}

} // namespace framework
