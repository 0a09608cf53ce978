#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace engine {

/// The way to a service for code that cannot have it injected: views, value objects and static facades.
/// There is one hook for each type in each engine run. Whoever frees a hooked object calls `Hooks::Forget`;
/// the service container does so by itself.
class Hooks {
public:
    template <class T>
    static void Set(T& service) {
        const void* whole = &service;
        if constexpr (std::is_polymorphic_v<T>)
            whole = dynamic_cast<const void*>(&service);
        Store(typeid(T), const_cast<std::remove_const_t<T>*>(&service), whole);
    }

    template <class T>
    static T* Find() {
        return static_cast<T*>(Load(typeid(T)));
    }

    template <class T>
    static T& Get() {
        if (T* service = Find<T>())
            return *service;
        Fail("{0} is not available yet", TypeName<T>());
    }

    /// Clears every hook that leads to the complete object at this address.
    static void Forget(const void* whole);

private:
    static void Store(const std::type_info& type, void* service, const void* whole);
    static void* Load(const std::type_info& type);
};

} // namespace engine
