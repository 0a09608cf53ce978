#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace engine {

/// Where the host, or a test, installs its implementation of each platform interface for this engine run.
class Platform {
public:
    template <class Interface>
    static void Install(std::shared_ptr<Interface> implementation) {
        Local<Installed<Interface>>().Implementation = std::move(implementation);
    }

    template <class Interface>
    static Interface* Find() {
        return Local<Installed<Interface>>().Implementation.get();
    }

    template <class Interface>
    static Interface& Get() {
        if (Interface* implementation = Find<Interface>())
            return *implementation;
        Fail("The host provides no {0}", TypeName<Interface>());
    }

private:
    template <class Interface>
    struct Installed {
        std::shared_ptr<Interface> Implementation;
    };
};

} // namespace engine
