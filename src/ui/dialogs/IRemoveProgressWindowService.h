#pragma once

#include "framework/Prelude.h"

namespace ui {

class IRemoveProgressWindowService {
public:
    virtual ~IRemoveProgressWindowService() = default;
    /// True once the player has confirmed, three times over, that the progress is to go.
    virtual Task<bool> RequireDelete() = 0;
};

} // namespace ui
