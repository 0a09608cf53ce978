#pragma once

#include "framework/environments/LatticeEnvironment.h"
#include "framework/startup/StartupConfig.h"
#include "framework/validation/DependencyValidator.h"

namespace framework {

/// Validates each configured environment together with those it requires, on environment objects of its own.
class ConfigDependencyValidator {
public:
    ConfigDependencyValidator(std::vector<StartupEnvironmentConfig> environments, IValidateErrorHandler& errorHandler,
                              bool validateCollections);

    void Validate();

private:
    void Fill(DependencyContainerProvider& container, const StartupEnvironmentConfig& entry,
              std::set<EEnvironmentType>& filled);

    std::vector<StartupEnvironmentConfig> _environments;
    IValidateErrorHandler& _errorHandler;
    bool _validateCollections;
    OrderedMap<EEnvironmentType, std::unique_ptr<LatticeEnvironment>> _allEnvironments;
};

} // namespace framework
