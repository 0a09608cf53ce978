#pragma once

namespace battle {

/// Lets the player choose battle cards.
class IBattleCardsWindowService {
public:
    virtual ~IBattleCardsWindowService() = default;

    /// Asks for one more choice. The battle stands still until all are made.
    virtual void Show() = 0;
    /// Closes at once and forgets the choices still to be made.
    virtual void ForceHide() = 0;
};

} // namespace battle
