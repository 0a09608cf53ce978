#pragma once

#include "battle/session/cards/BattleCardData.h"

namespace battle {

/// The pool of cards of one battle, and the draw of each offer from it.
class IBattleCardsGenerator {
public:
    virtual ~IBattleCardsGenerator() = default;

    virtual const BattleCardList& CardPool() const = 0;
    /// Builds the pool of a new battle.
    virtual void InitCardPool() = 0;
    virtual bool HasCardsInPool() const = 0;
    /// An offer of at most that many cards.
    virtual BattleCardList DrawCards(int count) = 0;
    /// Updates the pool once the chosen card has been applied.
    virtual void ProcessSelectedCard(BattleCard card) = 0;
    /// Begins a choice: each draw after its first is a reroll.
    virtual void ResetRepeatedDrawCount() = 0;
    /// Forces the card into the next offer.
    virtual void AddGuaranteedCard(BattleCard card) = 0;
    /// Compares ids.
    virtual bool HasCardInPool(const BattleCardData& card) const = 0;
};

} // namespace battle
