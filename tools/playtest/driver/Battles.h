#pragma once

#include "battle/session/BattleResult.h"
#include "playtest/driver/Player.h"

namespace battle {
class BattleCardItem;
}

namespace playtest {

struct BattleReport {
    battle::BattleResult Result{};
    int Level = 0;
    int Stars = 0;
    /// On the player's clock.
    int Seconds = 0;
    int CastleHp = 0;
    int CastleMaxHp = 0;
    int CardsChosen = 0;

    std::string ToString() const;
};

/// The card that a sensible player would take from the offer on the screen; null when there is no offer.
battle::BattleCardItem* BestCard();

/// Enters that level straight from the menu, whether or not it is open, and at no cost.
void StartBattle(Player& player, int level);

/// Waits for a battle to start, then taps cards, and whatever a tutorial asks for, until it is over.
/// With `maxCards`, it returns nothing as soon as it has chosen that many.
std::optional<BattleReport> PlayBattle(Player& player, std::optional<int> maxCards = std::nullopt);

/// Plays that level from the menu, and leaves its result for the menu again.
void PlayBattleAndReturn(Player& player, int level);

/// Applies a row of the table "BattleCards" without an offer. As in the pool, -n hires champion n and -1000 - n casts
/// battle skill n.
void ApplyCard(int cardId);

/// Runs a row of the table "TestLevels" from the menu, and gives its report.
std::string RunTestLevel(Player& player, int testId, float speed);

} // namespace playtest
