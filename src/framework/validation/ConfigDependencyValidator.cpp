/*
 * Checks the registrations of each configured environment in turn. Each gets a validator of its
 * own, whose container first takes the registrations of the environments it requires, directly or
 * through others, and then its own. All of them report to the one error handler, so errors gather
 * across environments.
 */
#include "framework/validation/ConfigDependencyValidator.h"

namespace framework {

ConfigDependencyValidator::ConfigDependencyValidator(std::vector<StartupEnvironmentConfig> environments,
                                                     IValidateErrorHandler& errorHandler, bool validateCollections)
    : _environments(std::move(environments)), _errorHandler(errorHandler), _validateCollections(validateCollections) {
    for (auto& environment : AssemblyScanner::GetInstances<LatticeEnvironment>()) {
        // Read before the pointer is given away in the next call.
        const EEnvironmentType type = environment->EnvironmentType();
        _allEnvironments.Set(type, std::move(environment));
    }
}

void ConfigDependencyValidator::Validate() {
    for (const StartupEnvironmentConfig& entry : _environments) {
        DependencyValidator validator(_errorHandler, _validateCollections);
        std::set<EEnvironmentType> filled;
        Fill(validator.Container(), entry, filled);
        validator.Validate(entry.Type);
    }
}

void ConfigDependencyValidator::Fill(DependencyContainerProvider& container, const StartupEnvironmentConfig& entry,
                                     std::set<EEnvironmentType>& filled) {
    // An environment required along two routes is loaded once, so it registers once.
    if (!filled.insert(entry.Type).second)
        return;
    LatticeEnvironment& environment = *_allEnvironments.at(entry.Type);
    // Required environments register first, depth first: where A requires B and C, and both
    // require D, the order is D, B, C, A.
    for (const EEnvironmentType type : entry.Required) {
        const auto required = std::ranges::find(_environments, type, &StartupEnvironmentConfig::Type);
        if (required == _environments.end())
            Fail("Can't find environment with id = {0}", type);
        Fill(container, *required, filled);
    }
    environment.FillContainer(container);
}

} // namespace framework
