#pragma once

#include "framework/di/DiWrapper.h"

namespace app {

/// The service, or null when no module registers it.
template <class T>
T* FindService() {
    DependencyResolver& resolver = DiWrapper::Resolver();
    return resolver.CanResolve<T>() ? &resolver.Get<T>() : nullptr;
}

} // namespace app
