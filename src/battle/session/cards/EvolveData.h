#pragma once

namespace battle {

/// A champion's progress toward evolving in this battle.
struct EvolveData {
    /// How many of the cards that count toward it were taken.
    int Value = 0;
    bool IsEvolvedChampion = false;
    bool IsEvolvedCardPicked = false;
};

} // namespace battle
