#pragma once

#include "battle/model/GameContext.h"

namespace battle {

/// Whether any of an ability's or a unit's products is a cast, that is, something not launched yet.
inline bool HasLiveCast(Group products) {
    for (const GameEntity& product : products)
        if (product.IsAbilityCast())
            return true;
    return false;
}

} // namespace battle
