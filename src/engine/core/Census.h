#pragma once

#include <cstddef>

namespace engine::census {

// What the whole process holds at the moment, for finding what is made and never let go.

/// Everything that a `Ref` can point at: scene objects, components and services.
size_t TrackedObjects();
/// An ended subscription's handler is held until its event next gains one.
size_t EventHandlers();

} // namespace engine::census
