/*
 * Connects the quest window to the card and chest presenters, the activity points and the clock.
 * Loading the window wires the views and listeners once; each Show then brings the bars up to date
 * and starts a timer loop, which Hide cancels. In between, changes of activity points animate the
 * bars.
 */
#include "meta/progression/quests/QuestWindowPresenter.h"

#include "data/resources/ResourceService.h"
#include "framework/tasks/TaskUtils.h"
#include "framework/time/ITimeService.h"
#include "meta/progression/quests/ChestCollectionPresenter.h"
#include "meta/progression/quests/IQuestsService.h"
#include "meta/progression/quests/QuestCardCollectionPresenter.h"
#include "meta/progression/quests/QuestTaskDetailsWindow.h"

namespace meta {

using data::ResourceType;

void QuestWindowPresenter::OnWindowLoaded(QuestWindow& window) {
    // Cards and chests get the same reaction as a click on the bare window, so a click on their
    // buttons also closes open hints.
    const Action onAnyButtonClicked = [this] { OnWindowAndAnyButtonClicked(); };
    _cards.SetupCardsView(*window.QuestsContainer, *this, onAnyButtonClicked);
    _chests.Setup(window.DailyBarSectors, window.WeeklyBarSectors, _chestsConfig.OfType(ChestType::Daily),
                  _chestsConfig.OfType(ChestType::Weekly), onAnyButtonClicked);
    Listen(_chests.OnChestOpened, [this] { UpdateBars(); });
    Listen(_resources.ResourceChanged, std::bind_front(&QuestWindowPresenter::OnResourceChanged, this));
    window.Init(*this);
}

// The card presenter is held by reference and does not go away with this one, so it has to be told
// to drop its cards.
void QuestWindowPresenter::OnDisposed() {
    _cards.ClearCards();
}

void QuestWindowPresenter::Show() {
    Launch(Window().Show());
    _cards.SortCardsView();
    _chests.DisableAllHints();
    UpdateBars();
    // Cancels the loop of an earlier Show first. Without this, two Shows in a row would leave two
    // loops writing to the same labels.
    TaskUtils::CancelAndCreateCancellationTokenSource(_timersCts);
    Launch(SuppressCancellation(RunTimers(_timersCts.Token())));
}

void QuestWindowPresenter::Hide() {
    _timersCts.Cancel();
    Launch(Window().Hide());
}

void QuestWindowPresenter::OnInfoButtonClicked() {
    _chests.DisableAllHints();
    _taskDetails.Show();
}

void QuestWindowPresenter::OnWindowAndAnyButtonClicked() {
    _chests.DisableAllHints();
}

// Other resources are ignored. The last argument picks the bar: true for daily, false for weekly.
void QuestWindowPresenter::OnResourceChanged(ResourceType type, int amount, int delta) {
    if (type == ResourceType::DailyActivityPoint || type == ResourceType::WeeklyActivityPoint)
        _chests.AnimateBarView(amount, delta, type == ResourceType::DailyActivityPoint);
}

void QuestWindowPresenter::UpdateBars() {
    _chests.UpdateDailyBarView(_resources.GetAmount(ResourceType::DailyActivityPoint));
    _chests.UpdateWeeklyBarView(_resources.GetAmount(ResourceType::WeeklyActivityPoint));
}

Task<> QuestWindowPresenter::RunTimers(CancellationToken token) {
    // A period may have ended a few seconds before the quests service notices.
    const auto until = [this](DateTime end) { return std::max(end - _time.UtcNow(), TimeSpan{}); };
    while (true) {
        // The starts are read anew on each pass, so a renewed period shows up without reopening
        // the window. With a week begun on Monday 00:00 and now Wednesday 06:00, 4 days 18 hours
        // remain of the week and 18 hours of the day.
        Window().UpdateTimers(until(_quests.WeeklyQuestsStart().AddDays(7)),
                              until(_quests.DailyQuestsStart().AddDays(1)), "#new_quests_in");
        co_await Delay(DelaySeconds, token);
    }
}

} // namespace meta
