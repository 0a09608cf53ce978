/*
 * Replaces the card draw, the cards window and the result window of a battle with versions that
 * wait for no player. The generator holds the pool; the cards presenter draws one card from it,
 * has it removed and applies it; the result presenter logs the text that the report object
 * gathered. InitCardPool has to run before the first draw, or there is no card to take.
 */
#pragma once

#include "battle/session/cards/IBattleCardsGenerator.h"
#include "battle/session/cards/IBattleCardsWindowService.h"
#include "battle/session/result/IBattleResultWindowService.h"

namespace battle {

class BattleCardsApplier;
class BattleLifetimeAnalyzer;
class TestLevelsConfig;

/// The report of a test battle.
class TestLogDataService final {
public:
    void Clear();
    void SetupFirstDamage(int wave, int second);
    void SetupWinLog() { _battleResultLog = "Game Result: Win:"; }
    void SetupLooseLog(int wave, int second);

    // The result comes first, though the damage is noted earlier. A win after damage in wave 2 at
    // second 40 reads "Game Result: Win:", then "First damage: wave 2, second 40". A part that was
    // not set leaves an empty line.
    std::string TestLogs() const { return _battleResultLog + "\n" + _firstDamageLog + "\n"; }

private:
    std::string _firstDamageLog;
    std::string _battleResultLog;
};

/// Deals the cards of the test level's script, in order.
class DebugBattleCardsGenerator final : public IBattleCardsGenerator {
public:
    INJECT(DebugBattleCardsGenerator(TestLevelsConfig& testLevels, BattleLifetimeAnalyzer& battle,
                                     BattleCardsConfig& cards))
        : _testLevels(testLevels), _battle(battle), _cards(cards) {}

    const BattleCardList& CardPool() const override { return _cardPool; }
    void InitCardPool() override;
    bool HasCardsInPool() const override { return !_cardPool.empty(); }
    BattleCardList DrawCards(int count) override;
    // This moves the script on: until the card is erased, DrawCards starts with it again.
    void ProcessSelectedCard(BattleCard card) override { std::erase(_cardPool, card); }
    // The script alone decides which cards come, so this call and the next one change nothing.
    void ResetRepeatedDrawCount() override {}
    void AddGuaranteedCard(BattleCard) override {}
    bool HasCardInPool(const BattleCardData&) const override { return false; }

private:
    TestLevelsConfig& _testLevels;
    BattleLifetimeAnalyzer& _battle;
    BattleCardsConfig& _cards;
    BattleCardList _cardPool;
};

/// Takes the next card at once, with no window.
class DebugBattleCardsWindowPresenter final : public IBattleCardsWindowService {
public:
    INJECT(DebugBattleCardsWindowPresenter(IBattleCardsGenerator& generator, BattleCardsApplier& applier))
        : _generator(generator), _applier(applier) {}

    void Show() override;
    void ForceHide() override {}

private:
    IBattleCardsGenerator& _generator;
    BattleCardsApplier& _applier;
};

/// Logs the report in place of a window, and grants nothing.
class DebugBattleResultWindowPresenter final : public IBattleResultWindowService {
public:
    INJECT(DebugBattleResultWindowPresenter(TestLogDataService& log)) : _log(log) {}

    void Show(BattleResult, int, const data::RewardList&, Action onClosed) override;

private:
    TestLogDataService& _log;
};

} // namespace battle
