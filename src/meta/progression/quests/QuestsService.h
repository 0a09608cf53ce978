#pragma once

#include "data/resources/ResourceType.h"
#include "meta/progression/quests/IQuestsService.h"
#include "meta/progression/quests/Quest.h"
#include "services/progress/SaveReason.h"

namespace data {
class ResourceService;
}
namespace framework {
class ITimeService;
}
namespace services {
class QuestsSaveData;
}

namespace meta {

class QuestCardCollectionPresenter;

/// Owns the quests of the day, and starts a new day at 00:00 UTC and a new week on Monday. The shop's shifted day has
/// no bearing on either.
class QuestsService final : public Owner, public IQuestsService, public IDisposable {
public:
    /// Between two looks at the calendar.
    static constexpr float DelaySeconds = 10;

    INJECT(QuestsService(IQuestFactory& questFactory, services::ISaveLoadService& saves,
                         QuestCardCollectionPresenter& cards, ChestsConfig& chestsConfig, QuestsConfig& questsConfig,
                         ITimeService& time, data::ResourceService& resources))
        : _questFactory(questFactory),
          _saves(saves),
          _cards(cards),
          _chestsConfig(chestsConfig),
          _questsConfig(questsConfig),
          _time(time),
          _resources(resources) {}

    void Initialize() override;
    void UpdateQuestsState() override;
    bool HasCompletedTask() const override;
    DateTime DailyQuestsStart() const override;
    DateTime WeeklyQuestsStart() const override;
    void Dispose() override { DisposeQuests(); }

    bool IsMondayPassed(DateTime from) const { return LastMonday() > from; }
    bool IsDayPassed(DateTime from) const { return Today() > from; }

private:
    Task<> WatchPeriods();
    void UpdatePeriods();
    void CreateQuests();
    void RestoreQuests();
    void DisposeQuests();
    void ResetChests(ChestType type);
    void SpendAll(data::ResourceType points, services::SaveReason reason);
    /// Keeps the start of the period that held now when the stored start was first seen ahead of the clock.
    static void HoldWhileAhead(std::optional<DateTime>& held, DateTime stored, DateTime now,
                               DateTime startOfPeriodOfNow);

    DateTime Today() const;
    DateTime LastMonday() const;
    services::QuestsSaveData& Section() const;

    IQuestFactory& _questFactory;
    services::ISaveLoadService& _saves;
    QuestCardCollectionPresenter& _cards;
    ChestsConfig& _chestsConfig;
    QuestsConfig& _questsConfig;
    ITimeService& _time;
    data::ResourceService& _resources;
    LiveQuests _quests;
    bool _lastReportedReadiness = false;
    std::optional<DateTime> _heldDayStart;
    std::optional<DateTime> _heldWeekStart;
};

} // namespace meta
