#pragma once

#include "framework/Prelude.h"

namespace battle {

/// What the player sees over a running battle.
class IBattleWindowService {
public:
    virtual ~IBattleWindowService() = default;

    /// The action runs when the opening banner has played, unless the battle ends first.
    virtual void Show(Action onLogoAnimated) = 0;
    /// Puts the time scale and the top bars back as the menu has them. The window stays until another replaces it.
    virtual void DisableBattle() = 0;
};

} // namespace battle
