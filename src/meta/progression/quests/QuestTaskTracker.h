#pragma once

#include "framework/Prelude.h"

namespace meta {

/// Where the game reports the actions that quests count. It keeps no counts: a report that nobody hears is lost.
class QuestTaskTracker final {
public:
    void SendStartBattleTask() const { OnBattleStarted.Invoke(); }
    void SendEnterGameTask() const { OnGameEntered.Invoke(); }
    void SendOpenChestTask(int amount) const { OnChestOpened.Invoke(amount); }
    void SendArchersUpgradeTask() const { OnArchersUpgraded.Invoke(); }
    void SendCastleUpgradeTask() const { OnCastleUpgraded.Invoke(); }
    void SendChampionUpgradeTask() const { OnChampionUpgraded.Invoke(); }
    void SendSummonTask(int summonAmount) const { OnSummoned.Invoke(summonAmount); }
    void SendSummonChampionCardsTask(int cardAmount) const { OnSummonedChampionCards.Invoke(cardAmount); }
    void SendAdWatchedTask() const { OnAdWatched.Invoke(); }

    Event<> OnBattleStarted;
    Event<> OnGameEntered;
    Event<int> OnChestOpened;
    Event<> OnArchersUpgraded;
    Event<> OnCastleUpgraded;
    Event<> OnChampionUpgraded;
    Event<int> OnSummoned;
    Event<int> OnSummonedChampionCards;
    Event<> OnAdWatched;
};

} // namespace meta
