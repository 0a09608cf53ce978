/*
 * Forwards a requested type and its call-time arguments to a dependency resolver, which derived
 * classes supply through a private hook.
 */
#pragma once

#include "framework/di/DiWrapper.h"

namespace framework {

/// Builds battle systems and features by constructor injection.
class ISystemFactory {
public:
    virtual ~ISystemFactory() = default;

    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        // Forwarding keeps lvalues as references and lets temporaries be moved.
        return Resolver().Resolve<T>(std::forward<Args>(args)...);
    }

private:
    virtual DependencyResolver& Resolver() = 0;
};

class SystemFactory final : public ISystemFactory {
    DependencyResolver& Resolver() override { return DiWrapper::Resolver(); }
};

} // namespace framework
