/*
 * Plays a test battle's choices without a player: the pool is filled from the script, the next
 * card is applied at once, and the result goes to the log.
 */
#include "battle/session/testing/DebugBattleServices.h"

#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/cards/BattleCardsApplier.h"
#include "battle/session/testing/TestLevelsConfig.h"

namespace battle {

void TestLogDataService::Clear() {
    _firstDamageLog.clear();
    _battleResultLog.clear();
}

void TestLogDataService::SetupFirstDamage(int wave, int second) {
    _firstDamageLog = fmt::format("First damage: wave {0}, second {1}", wave, second);
}

void TestLogDataService::SetupLooseLog(int wave, int second) {
    _battleResultLog = fmt::format("Game Result Loose: \nCastle defeat: wave {0}, second {1}", wave, second);
}

void DebugBattleCardsGenerator::InitCardPool() {
    _cardPool.clear();
    // The sign picks the kind: a script of 5, -3 gives a copy of card 5, then a card that hires
    // champion 3.
    for (const int number : _testLevels[_battle.DebugLevel()].BattleCards)
        _cardPool.push_back(number < 0 ? BattleCardData::Hire(-number, -number).Copy() : _cards[number].Copy());
}

BattleCardList DebugBattleCardsGenerator::DrawCards(int count) {
    // Returns copies and leaves the pool as it is. Asking for 3 cards of 2 gives 2, and a negative
    // count gives none.
    return {_cardPool.begin(), _cardPool.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(_cardPool))};
}

void DebugBattleCardsWindowPresenter::Show() {
    // The drawn list is separate from the pool, so the pool can shrink inside the loop. An empty
    // pool applies nothing.
    for (const BattleCard& card : _generator.DrawCards(1)) {
        _generator.ProcessSelectedCard(card);
        _applier.ApplyCard(*card);
    }
}

void DebugBattleResultWindowPresenter::Show(BattleResult, int, const data::RewardList&, Action onClosed) {
    Log::Info(_log.TestLogs());
    onClosed();
}

} // namespace battle
