/*
 * Keeps the live quests in step with the save and the calendar. Initialize starts the calendar
 * watch, builds the quests from the save or anew, and hands them to the cards. The watch compares
 * the stored period starts with the clock: a new week resets the weekly chests and points, and a
 * new day also replaces the quests. Both the timers and the renewal read the starts through
 * DailyQuestsStart and WeeklyQuestsStart, so they agree on when a period ends.
 */
#include "meta/progression/quests/QuestsService.h"

#include "data/resources/ResourceService.h"
#include "framework/time/ITimeService.h"
#include "meta/progression/quests/QuestCardCollectionPresenter.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using services::SaveReason;

void QuestsService::Initialize() {
    Launch(WatchPeriods());

    if (Section().Quests.empty())
        CreateQuests();
    else
        RestoreQuests();

    if (Section().Chests.empty()) {
        for (const int id : _chestsConfig.Data().Keys())
            Section().Chests.Add(id, {});
    }
    _cards.Initialize(_quests);
}

void QuestsService::UpdateQuestsState() {
    _cards.UpdateCardsState();
    const bool isReady = HasCompletedTask();
    // Stores the new state and compares it with the old one, so the event fires on a flip in
    // either direction. A second quest becoming ready while one already is raises nothing.
    if (std::exchange(_lastReportedReadiness, isReady) != isReady)
        OnTasksStateChanged.Invoke();
}

bool QuestsService::HasCompletedTask() const {
    return _cards.HasReadyToCompleteTask();
}

Task<> QuestsService::WatchPeriods() {
    while (true) {
        // Looks before the first wait, so a period that ended while the game was closed is not
        // left for a later pass.
        UpdatePeriods();
        co_await Delay(DelaySeconds);
    }
}

void QuestsService::UpdatePeriods() {
    services::QuestsSaveData& section = Section();
    // A save without quests starts in the current day and week. The checks below need a strictly
    // later period, so they do not renew it at once.
    if (section.Quests.empty()) {
        section.WeeklyQuestsStartsTime = LastMonday();
        section.DailyQuestsStartsTime = Today();
    }
    // A start ahead of the game's time (an edit, or a run whose time cheats were undone) stays as it is; until the
    // game's time reaches it, the day and week that held now when it was first seen count in its place. Only a
    // renewal stores a new start.
    const DateTime now = _time.UtcNow();
    // Must come before the checks below, which read the held starts through WeeklyQuestsStart and
    // DailyQuestsStart.
    HoldWhileAhead(_heldWeekStart, section.WeeklyQuestsStartsTime, now, LastMonday());
    HoldWhileAhead(_heldDayStart, section.DailyQuestsStartsTime, now, Today());

    if (IsMondayPassed(WeeklyQuestsStart())) {
        Log::Info("Updated weekly quests!");
        section.WeeklyQuestsStartsTime = LastMonday();
        // The stored start is current again, so the held one must not outlive it.
        _heldWeekStart.reset();
        ResetChests(ChestType::Weekly);
        SpendAll(data::ResourceType::WeeklyActivityPoint, SaveReason::WeekPassed);
    }

    if (IsDayPassed(DailyQuestsStart())) {
        Log::Info("Updated daily quests!");
        section.DailyQuestsStartsTime = Today();
        _heldDayStart.reset();
        CreateQuests();
        // CreateQuests has disposed the old quests, so the cards need the new list right away.
        _cards.UpdateCards(_quests);
        ResetChests(ChestType::Daily);
        SpendAll(data::ResourceType::DailyActivityPoint, SaveReason::DayPassed);
    }
}

DateTime QuestsService::DailyQuestsStart() const {
    // The fallback to today serves a caller that asks before UpdatePeriods has seen a start lying
    // ahead.
    return PeriodStartNoLaterThanNow(Section().DailyQuestsStartsTime, _time.UtcNow(), _heldDayStart.value_or(Today()));
}

DateTime QuestsService::WeeklyQuestsStart() const {
    return PeriodStartNoLaterThanNow(Section().WeeklyQuestsStartsTime, _time.UtcNow(),
                                     _heldWeekStart.value_or(LastMonday()));
}

void QuestsService::HoldWhileAhead(std::optional<DateTime>& held, DateTime stored, DateTime now,
                                   DateTime startOfPeriodOfNow) {
    if (stored <= now)
        held.reset();
    else if (!held)
        held = startOfPeriodOfNow;
}

void QuestsService::CreateQuests() {
    // The old quests go before their saved state is cleared.
    DisposeQuests();
    Section().Quests.clear();
    for (const int id : _questsConfig.Data().Keys())
        _quests.push_back(_questFactory.CreateQuest(id));
    _saves.SaveProgress(SaveReason::QuestStateUpdated, "Initialized quests");
}

// Reconciles the save with the table: quests known to both resume from their saved state, saved
// ids that the table lacks are dropped, and ids new to the table start fresh.
void QuestsService::RestoreQuests() {
    DisposeQuests();
    SavedQuests& saved = Section().Quests;
    for (const int id : saved.Keys()) {
        if (_questsConfig.Find(id))
            _quests.push_back(_questFactory.CreateQuest(id, saved));
        else
            saved.erase(id);
    }
    for (const int id : _questsConfig.Data().Keys()) {
        if (!saved.contains(id))
            _quests.push_back(_questFactory.CreateQuest(id));
    }
}

void QuestsService::DisposeQuests() {
    // The list is emptied before the quests are disposed, so a second call finds nothing to do.
    for (const auto& quest : std::exchange(_quests, {}))
        quest->Dispose();
}

void QuestsService::ResetChests(ChestType type) {
    for (const ChestData& chest : _chestsConfig.OfType(type)) {
        if (services::ChestSaveData* saved = Section().Chests.Find(chest.Id))
            saved->Completed = false;
    }
}

// Spends the exact balance, so no points carry over into the next period.
void QuestsService::SpendAll(data::ResourceType points, SaveReason reason) {
    _resources.TrySpend(points, _resources.GetAmount(points), reason);
}

DateTime QuestsService::Today() const {
    return _time.UtcNow().Date();
}

DateTime QuestsService::LastMonday() const {
    constexpr int DaysInWeek = 7;
    const DateTime today = Today();
    const int sinceSunday = static_cast<int>(today.Weekday());
    // Weekday counts from Sunday as 0. Monday gives (1 + 6) % 7 = 0 days back, Wednesday 2 and
    // Sunday 6, so a Sunday still belongs to the week that began six days before.
    return today.AddDays(-((sinceSunday + DaysInWeek - 1) % DaysInWeek));
}

services::QuestsSaveData& QuestsService::Section() const {
    return _saves.Progress().Quests;
}

} // namespace meta
