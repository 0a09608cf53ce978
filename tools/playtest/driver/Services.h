#pragma once

#include "framework/di/DiWrapper.h"

namespace playtest {

/// A service of the running game.
template <class Service>
Service& Get() {
    return framework::DiWrapper::Resolver().Get<Service>();
}

} // namespace playtest
