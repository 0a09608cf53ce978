/*
 * Declares the presenter that stands between the quest window and the services behind it. It opens
 * the window as IQuestWindowService and receives the window's clicks as IQuestWindowEventReceiver.
 * Its collaborators are held by reference and must outlive it; the state of its own is the
 * cancellation source of the timer loop.
 */
#pragma once

#include "meta/progression/quests/IQuestWindowService.h"
#include "meta/progression/quests/QuestWindow.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class ResourceService;
}
namespace framework {
class ITimeService;
}

namespace meta {

class ChestCollectionPresenter;
class ChestsConfig;
class IQuestTaskDetailsWindowService;
class IQuestsService;
class QuestCardCollectionPresenter;

/// Puts the quest cards and the activity chests into the quest window, and runs its timers.
class QuestWindowPresenter final : public ui::BasePresenter<QuestWindow>,
                                   public IQuestWindowService,
                                   public IQuestWindowEventReceiver {
public:
    /// Between two updates of the timers.
    static constexpr float DelaySeconds = 10;

    INJECT(QuestWindowPresenter(QuestCardCollectionPresenter& cards, ChestCollectionPresenter& chests,
                                IQuestsService& quests, ChestsConfig& chestsConfig, data::ResourceService& resources,
                                ITimeService& time, IQuestTaskDetailsWindowService& taskDetails))
        : _cards(cards),
          _chests(chests),
          _quests(quests),
          _chestsConfig(chestsConfig),
          _resources(resources),
          _time(time),
          _taskDetails(taskDetails) {}

    void Show() override;
    void Hide();

    // Closing by button takes the same path as Hide, so the timers stop as well.
    void OnCloseClicked() override { Hide(); }
    void OnInfoButtonClicked() override;
    void OnWindowAndAnyButtonClicked() override;

private:
    void OnWindowLoaded(QuestWindow& window) override;
    void OnDisposed() override;

    // `amount` and `delta` go straight to the bar's animation.
    void OnResourceChanged(data::ResourceType type, int amount, int delta);
    void UpdateBars();
    // Has no end of its own: it runs until the token is cancelled, and the caller must suppress
    // that cancellation.
    Task<> RunTimers(CancellationToken token);

    QuestCardCollectionPresenter& _cards;
    ChestCollectionPresenter& _chests;
    IQuestsService& _quests;
    ChestsConfig& _chestsConfig;
    data::ResourceService& _resources;
    ITimeService& _time;
    IQuestTaskDetailsWindowService& _taskDetails;
    // Replaced by each Show and cancelled by Hide, so at most one timer loop is live.
    CancellationSource _timersCts;
};

} // namespace meta
