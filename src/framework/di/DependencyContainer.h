#pragma once

#include "framework/di/ClassInfo.h"

namespace framework {

/// One class standing behind one service type.
struct Implementation {
    const ClassInfo* Info = nullptr;
    /// From a pointer to the class to a pointer to the service type.
    void* (*AsService)(void*) = nullptr;

    template <class TInterface, class TImplementation>
    static Implementation Of() {
        return {&ClassOf<TImplementation>,
                [](void* object) -> void* { return static_cast<TInterface*>(static_cast<TImplementation*>(object)); }};
    }
};

/// One service type and its implementations, in registration order.
class Dependency {
public:
    Dependency(Type type, bool ignoreValidation) : _type(type), _ignoreValidation(ignoreValidation) {}

    Type ServiceType() const { return _type; }
    bool IgnoreValidation() const { return _ignoreValidation; }
    const std::vector<Implementation>& ConcreteTypes() const { return _concreteTypes; }
    bool Contains(Type implementation) const;

    void Add(Implementation implementation);
    void Remove(Type implementation);
    /// From now on a further implementation would be missing from a collection already handed out, so it is refused.
    void ResolveCollection() { _isResolvedAsCollection = true; }
    Implementation GetConcreteType() const;

private:
    Type _type;
    bool _ignoreValidation;
    bool _isResolvedAsCollection = false;
    std::vector<Implementation> _concreteTypes;
};

/// The registrations of one module.
class DependencyContainer {
public:
    DependencyContainer();
    ~DependencyContainer();

    template <class TInterface, class TImplementation = TInterface>
    void Register(bool ignoreValidation = false) {
        Register(TypeOf<TInterface>, Implementation::Of<TInterface, TImplementation>(), ignoreValidation);
    }

    void Register(Type service, Implementation implementation, bool ignoreValidation);
    Dependency* TryGetDependency(Type service);
    bool Contains(Type service) const;
    std::vector<Dependency> GetAllDependencies() const;
    void Dispose();

protected:
    void Unregister(Type service, Type implementation);

private:
    OrderedMap<Type, Dependency> _dependencies;
};

/// The merged registrations of every loaded module.
class DependencyContainerProvider : public DependencyContainer {
public:
    void AddContainer(const std::shared_ptr<DependencyContainer>& container);
    void DisposeContainer(DependencyContainer& container);
    const std::vector<std::shared_ptr<DependencyContainer>>& Containers() const { return _containers; }

private:
    std::vector<std::shared_ptr<DependencyContainer>> _containers;
};

} // namespace framework
