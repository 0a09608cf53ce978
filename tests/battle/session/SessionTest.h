#pragma once

#include "battle/model/GameContext.h"
#include "battle/model/GameEntity.h"
#include "battle/session/BattleResult.h"
#include "battle/session/cards/BattleCardData.h"
#include "support/GameTest.h"

namespace tests {

/// The real game in its menu, with no tutorials, a squad of champions 1 to 3, and cards and levels of its own.
/// Level 1 is one weak monster, level 2 is more than the castle can bear, and level 3 never ends.
class SessionTest : public GameTest {
protected:
    void SetUp() override;

    static void SetConstants(const std::map<std::string, std::string>& values);
    static battle::GameContext& Game() { return Get<battle::GameContext>(); }
    static battle::GameEntity& Champion(int id);

    /// Starts a level and waits for its first offer.
    void StartBattle(int level);
    void EndBattle(battle::BattleResult result);
    void WaitFor(const std::string& window);
    void WaitForMenu();

    /// The ids of the cards on the screen.
    static std::vector<int> Offer();
    /// Taps the card, and waits until it is applied.
    void Choose(int cardId);
};

} // namespace tests
