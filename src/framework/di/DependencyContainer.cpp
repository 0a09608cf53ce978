/*
 * Keeps the registrations as a map from a service type to the classes behind it. A module fills
 * its own container first; the provider then copies the entries into its merged map, so a lookup
 * needs just one container. Because they are copies, what a module registers after AddContainer
 * does not reach the provider. Disposing a module subtracts its entries again.
 */
#include "framework/di/DependencyContainer.h"

namespace framework {

bool Dependency::Contains(Type implementation) const {
    return std::ranges::any_of(_concreteTypes,
                               [&](const Implementation& known) { return known.Info->Class == implementation; });
}

void Dependency::Add(Implementation implementation) {
    const Type added = implementation.Info->Class;
    if (_isResolvedAsCollection)
        Fail("Trying to add dependency {0} for collection {1} when it's been already resolved!", added->FullName(),
             _type->FullName());
    if (Contains(added))
        Fail("Can't register dependency {0}, cause it's been already registered", added->FullName());
    _concreteTypes.push_back(implementation);
}

void Dependency::Remove(Type implementation) {
    std::erase_if(_concreteTypes, [&](const Implementation& known) { return known.Info->Class == implementation; });
    // Lifts the ban on Add even if other implementations remain, so that a module loaded later can
    // register for this service again.
    _isResolvedAsCollection = false;
}

// Succeeds for exactly one implementation. Two or more end in the error, which lists their names.
Implementation Dependency::GetConcreteType() const {
    if (_concreteTypes.size() == 1)
        return _concreteTypes.front();
    std::vector<std::string> names;
    for (const Implementation& implementation : _concreteTypes)
        names.push_back(implementation.Info->Class->FullName());
    Fail("There's duplicate dependency! {0}: {1}", _type->FullName(), fmt::format("{}", fmt::join(names, ", ")));
}

DependencyContainer::DependencyContainer() = default;
DependencyContainer::~DependencyContainer() = default;

void DependencyContainer::Register(Type service, Implementation implementation, bool ignoreValidation) {
    // Only the first registration of a service makes an entry, so its ignoreValidation also holds
    // for the later ones.
    _dependencies.TryAdd(service, Dependency(service, ignoreValidation));
    _dependencies.at(service).Add(implementation);
}

void DependencyContainer::Unregister(Type service, Type implementation) {
    Dependency* dependency = _dependencies.Find(service);
    if (!dependency)
        return;
    dependency->Remove(implementation);
    // An entry without implementations would still make Contains answer true.
    if (dependency->ConcreteTypes().empty())
        _dependencies.erase(service);
}

Dependency* DependencyContainer::TryGetDependency(Type service) {
    return _dependencies.Find(service);
}

bool DependencyContainer::Contains(Type service) const {
    return _dependencies.contains(service);
}

// Returned by value, so a loop over the result is not disturbed by changes to the container.
std::vector<Dependency> DependencyContainer::GetAllDependencies() const {
    return _dependencies.Values();
}

void DependencyContainer::Dispose() {
    _dependencies.clear();
}

void DependencyContainerProvider::AddContainer(const std::shared_ptr<DependencyContainer>& container) {
    _containers.push_back(container);
    for (const Dependency& dependency : container->GetAllDependencies()) {
        for (const Implementation& implementation : dependency.ConcreteTypes())
            Register(dependency.ServiceType(), implementation, dependency.IgnoreValidation());
    }
}

// If this module put A behind a service and another module put B there, the service keeps B.
void DependencyContainerProvider::DisposeContainer(DependencyContainer& container) {
    for (const Dependency& dependency : container.GetAllDependencies()) {
        for (const Implementation& implementation : dependency.ConcreteTypes())
            Unregister(dependency.ServiceType(), implementation.Info->Class);
    }
    // Must precede the erase, which may drop the last owner of the container and leave the
    // reference dangling.
    container.Dispose();
    std::erase_if(_containers, [&](const auto& added) { return added.get() == &container; });
}

} // namespace framework
