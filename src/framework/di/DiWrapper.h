#pragma once

#include "framework/di/DependencyResolver.h"

namespace framework {

/// The way from anywhere to the run's one resolver.
class DependencyFactory {
public:
    static DependencyResolver& Resolver();

    template <class TObject, class... Args>
    static std::shared_ptr<TObject> Create(Args&&... args) {
        return Resolver().Resolve<TObject>(std::forward<Args>(args)...);
    }
};

/// `DiWrapper::Create<T>(args...)` builds an object by constructor injection; a registered class comes back as its
/// singleton. Pass references and `Ref`s as they are: arguments are matched to parameters by type.
using DiWrapper = DependencyFactory;
using Factory = DependencyFactory;

} // namespace framework
