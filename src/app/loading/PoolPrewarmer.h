#pragma once

#include "framework/environments/LatticeEnvironment.h"

namespace data {
class PrefabFactory;
}

namespace app {

/// Fills the pools with what a battle needs many of at once, one kind in each frame.
class PoolPrewarmer {
public:
    static Task<> Prewarm(data::PrefabFactory* factory, ProgressCallback onProgress = {});
};

} // namespace app
