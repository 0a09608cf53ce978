#pragma once

#include "framework/di/DependencyResolver.h"

namespace framework {

/// A group of registrations that an environment loads and unloads together. Registering creates nothing.
class ModuleInitializer {
public:
    virtual ~ModuleInitializer() = default;
    virtual void Initialize() = 0;

    const std::shared_ptr<DependencyContainer>& Container() const { return _container; }
    /// A module that is only being validated has none.
    void SetResolver(DependencyResolver* resolver) { _resolver = resolver; }

protected:
    template <class TInterface, class TImplementation = TInterface>
    void Register() {
        _container->Register<TInterface, TImplementation>();
    }

    /// The function returns a `std::shared_ptr` to the object, or a plain pointer to one that someone else owns.
    /// It is kept for the whole run, so it must not capture the module.
    template <class TInterface, class TImplementation = TInterface, class Function>
    void Register(Function resolveFunction) {
        if (_resolver) {
            _resolver->AddResolveFunction(TypeOf<TImplementation>, [resolveFunction] {
                return Instance::Of<TImplementation>(resolveFunction());
            });
        }
        Register<TInterface, TImplementation>();
    }

    template <class TInterface, class TImplementation = TInterface>
    void RegisterFromScene() {
        if constexpr (!std::is_same_v<TInterface, TImplementation>)
            Register<TInterface, TImplementation>();
        Register<TImplementation>([] {
            // A component built outside the scene would have no object, so there is no falling back on its constructor.
            auto* found = Scene::FindFirst<TImplementation>(true);
            if (!found)
                Fail("{0} The scene holds no {1}", LatticeEngineTag, TypeName<TImplementation>());
            return found;
        });
    }

private:
    std::shared_ptr<DependencyContainer> _container = std::make_shared<DependencyContainer>();
    DependencyResolver* _resolver = nullptr;
};

} // namespace framework
