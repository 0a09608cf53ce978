/*
 * Proves that the container could build what is registered, by following constructor parameters
 * from type to type. Validate starts from each registration; ValidateDependency and
 * ValidateCreation then call each other down the graph through ValidateParameter. Missing
 * registrations and closed constructors go to the error handler and the walk goes on, while a
 * cycle ends it at once.
 */
#include "framework/validation/DependencyValidator.h"

#include "framework/di/AssemblyScanner.h"
#include "framework/di/DependencyResolver.h"

namespace framework {

void ValidateErrorHandler::HandleError(const std::string& error) {
    Log::Error(error);
    ++_errorCount;
}

DependencyValidator::DependencyValidator(IValidateErrorHandler& errorHandler, bool validateCollections)
    : _errorHandler(errorHandler), _validateCollections(validateCollections) {
    // Registered up front, so that a constructor that wants the resolver finds it in the
    // container.
    _container.Register<IDependencyResolver>(true);
}

void DependencyValidator::Validate(EEnvironmentType environmentType) {
    _environmentType = environmentType;
    for (const Dependency& dependency : _container.GetAllDependencies())
        ValidateDependency(dependency);
}

void DependencyValidator::ValidateDependency(const Dependency& dependency) {
    if (_visited.contains(dependency.ServiceType()))
        return;
    if (!dependency.IgnoreValidation()) {
        // The service stays on the path while its constructors are followed, and leaves it before
        // its siblings are walked.
        _cycle.push_back(dependency.ServiceType());
        for (const Implementation& implementation : dependency.ConcreteTypes())
            ValidateCreation(*implementation.Info);
        _cycle.pop_back();
    }
    // Marked even when its validation is ignored. The mark comes after the walk, so it cannot stop
    // a cycle; the path does that.
    _visited.insert(dependency.ServiceType());
}

void DependencyValidator::ValidateCreation(const ClassInfo& info) {
    // An abstract class passes without a way to create it, and its parameters are still checked.
    if (!info.Create && !info.IsAbstract) {
        _errorHandler.HandleError("Constructor is not public for type " + info.Class->FullName());
        return;
    }
    for (const ClassInfo::Parameter& parameter : info.Parameters) {
        if (parameter.IsCollection && _validateCollections)
            ValidateCollection(parameter.Wanted);
        // Checked before going deeper, or the recursion would never end. If A wants B and B wants
        // A, the path is A, B when A turns up again.
        if (std::ranges::count(_cycle, parameter.Wanted) > 0) {
            Fail("There is a cycle between {0} and {1}! Cycle: {2}", info.Class->FullName(),
                 parameter.Wanted->FullName(), CycleToString(_cycle, parameter.Wanted));
        }
        ValidateParameter(parameter.Wanted, info);
    }
}

void DependencyValidator::ValidateParameter(Type wanted, const ClassInfo& root) {
    if (const Dependency* dependency = _container.TryGetDependency(wanted)) {
        ValidateDependency(*dependency);
        return;
    }
    const std::string message = fmt::format("Can't find dependency of type {0} in class {1} ({2} environment)!",
                                            wanted->FullName(), root.Class->FullName(), _environmentType);
    // Only logged for a disposable class, so it does not raise the handler's error count.
    if (root.IsDisposable)
        Log::Warning(message + " (class using IService)");
    else
        _errorHandler.HandleError(message);
}

void DependencyValidator::ValidateCollection(Type element) {
    const Dependency* dependency = _container.TryGetDependency(element);
    if (!dependency) {
        _errorHandler.HandleError(fmt::format("Can't find collection of type {0}!", element->FullName()));
        return;
    }
    for (const Type candidate : AssemblyScanner::GetAllTypes(element)) {
        if (!dependency->Contains(candidate)) {
            _errorHandler.HandleError(fmt::format("Type {0} is not registered for collection of type {1}",
                                                  candidate->FullName(), element->FullName()));
            // The first unregistered type is enough; the rest are not reported.
            return;
        }
    }
}

} // namespace framework
