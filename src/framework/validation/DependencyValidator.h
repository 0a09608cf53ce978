/*
 * Declares the walk over registered constructors and the handler that takes its errors. The caller
 * fills the container, then validates; the set of visited types and the current path are shared by
 * the recursive steps.
 */
#pragma once

#include "framework/di/DependencyContainer.h"
#include "framework/environments/EEnvironmentType.h"

#include <set>

namespace framework {

class IValidateErrorHandler {
public:
    virtual ~IValidateErrorHandler() = default;
    virtual int ErrorCount() const = 0;
    virtual void HandleError(const std::string& error) = 0;
};

/// Logs and counts.
class ValidateErrorHandler final : public IValidateErrorHandler {
public:
    int ErrorCount() const override { return _errorCount; }
    void HandleError(const std::string& error) override;

private:
    int _errorCount = 0;
};

/// Walks the constructors of every registration without creating anything. A cycle throws.
class DependencyValidator {
public:
    DependencyValidator(IValidateErrorHandler& errorHandler, bool validateCollections);

    /// Fill this before validating.
    DependencyContainerProvider& Container() { return _container; }
    void Validate(EEnvironmentType environmentType);

private:
    void ValidateDependency(const Dependency& dependency);
    void ValidateCreation(const ClassInfo& info);
    void ValidateParameter(Type wanted, const ClassInfo& root);
    void ValidateCollection(Type element);

    DependencyContainerProvider _container;
    IValidateErrorHandler& _errorHandler;
    bool _validateCollections;
    // Serves only to name the environment in messages.
    EEnvironmentType _environmentType{};
    // Services already walked, so one wanted by many constructors is followed once. It is not
    // cleared between calls of Validate.
    std::set<Type> _visited;
    // Services from the starting registration down to the current one.
    std::vector<Type> _cycle;
};

} // namespace framework
