/*
 * Fills the daily and the weekly activity bar and hands out the rewards of their chests. Each
 * update walks a bar's sectors, sets the sliders and gives each chest a state with a matching
 * click action. Setup has to come first, as it brings the chests, the sectors and the callback
 * that those actions use. Opened chests are marked in the progress, which the next update reads
 * back.
 */
#include "meta/progression/quests/ChestCollectionPresenter.h"

#include "data/resources/ResourceService.h"
#include "data/rewards/RewardClaimer.h"
#include "meta/progression/quests/QuestTaskTracker.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

void ChestCollectionPresenter::Setup(QuestBarSectors dailySectors, QuestBarSectors weeklySectors,
                                     std::vector<ChestData> dailyChests, std::vector<ChestData> weeklyChests,
                                     Action onAnyButtonClicked) {
    _daily.Sectors = std::move(dailySectors);
    _daily.Chests = std::move(dailyChests);
    _weekly.Sectors = std::move(weeklySectors);
    _weekly.Chests = std::move(weeklyChests);
    _onAnyButtonClicked = std::move(onAnyButtonClicked);
}

void ChestCollectionPresenter::AnimateBarView(int activityPoints, int delta, bool isDaily) {
    Bar& bar = isDaily ? _daily : _weekly;
    // An earlier tween would go on writing to the same sliders.
    bar.Animation.Kill();
    // With 50 points and a delta of 20 the bar runs from 30 to 50, and a chest at 40 turns ready
    // on the way. A negative delta runs it down.
    bar.Animation = Tween::Value(*this, activityPoints - delta, activityPoints, PointsTweenDuration,
                                 [this, &bar](int shown) { UpdateBarSector(shown, bar); });
}

void ChestCollectionPresenter::DisableAllHints() const {
    for (const Bar* bar : {&_weekly, &_daily}) {
        for (const auto& sector : bar->Sectors)
            sector->ChestView->ChestHintGameObject->SetActive(false);
    }
}

// Expects the chests in ascending order of points, as each sector's length is measured from the
// chest before it.
void ChestCollectionPresenter::UpdateBarSector(int activityPoints, const Bar& bar) {
    int last = 0;
    for (size_t i = 0; i < bar.Chests.size(); ++i) {
        const ChestData& chest = bar.Chests[i];
        const QuestBarSector& sector = *bar.Sectors.at(i);
        const bool isReached = activityPoints >= chest.ActivityPoints;
        // For chests at 20 and 50 and a total of 35, the first slider is full and the second gets
        // (35 - 20) / 30 = 0.5. The lower bound of 1 prevents a division by zero when two chests
        // need the same points.
        const auto length = static_cast<float>(std::max(chest.ActivityPoints - last, 1));
        sector.Slider->SetValue(isReached ? 1 : static_cast<float>(activityPoints - last) / length);
        SetChestData(*sector.ChestView, chest, isReached);
        last = chest.ActivityPoints;
    }
}

void ChestCollectionPresenter::SetChestData(ChestView& view, const ChestData& chest, bool isReached) {
    const std::string text = std::to_string(chest.ActivityPoints);
    // Tested before isReached, since an opened chest can still have its points reached and would
    // otherwise be offered again.
    if (IsOpened(chest))
        view.SetViewData(_onAnyButtonClicked, ChestState::Opened, text);
    else if (isReached)
        view.SetViewData([this] { OpenReadyChests(); }, ChestState::ReadyToComplete, text);
    else
        view.SetViewData([this, &view, rewards = chest.Rewards] { ToggleHint(view, rewards); }, ChestState::Closed,
                         text);
}

bool ChestCollectionPresenter::IsOpened(const ChestData& chest) const {
    return _saves.Progress().Quests.Chests.GetOr(chest.Id).Completed;
}

std::vector<ChestData> ChestCollectionPresenter::FindReadyChests() const {
    std::vector<ChestData> ready;
    for (const Bar* bar : {&_weekly, &_daily}) {
        // While the bar runs down after a reset, chests look ready for points that are gone.
        const int held = _resources.GetAmount(bar->Points);
        for (size_t i = 0; i < bar->Chests.size(); ++i) {
            const ChestData& chest = bar->Chests[i];
            // Both tests count: with 0 points held while the bar still shows 60, a chest at 40
            // looks ready but is left out.
            if (bar->Sectors.at(i)->ChestView->State() == ChestState::ReadyToComplete && held >= chest.ActivityPoints)
                ready.push_back(chest);
        }
    }
    return ready;
}

// One click opens the ready chests of both bars and merges their rewards into a single claim. They
// are marked Completed before it, so the progress already has the marks when the claim runs.
void ChestCollectionPresenter::OpenReadyChests() {
    _onAnyButtonClicked();
    const std::vector<ChestData> ready = FindReadyChests();
    if (ready.empty())
        return;

    data::RewardList rewards;
    for (const ChestData& chest : ready) {
        _saves.Progress().Quests.Chests[chest.Id].Completed = true;
        _tracker.SendOpenChestTask(1);
        OnChestOpened.Invoke();
        rewards.insert(rewards.end(), chest.Rewards.begin(), chest.Rewards.end());
    }
    _rewardClaimer.ClaimAndShow(rewards, services::SaveReason::OpenedChest);
}

void ChestCollectionPresenter::ToggleHint(ChestView& view, const data::RewardList& rewards) const {
    // Read before the callback: if that hides the hints, a second click would otherwise show the
    // hint again instead of leaving it closed.
    const bool wasShown = view.ChestHintGameObject->IsActiveSelf();
    _onAnyButtonClicked();
    if (wasShown)
        return;
    view.ChestHintGameObject->SetActive(true);
    view.SetupRewardsHint(rewards);
}

} // namespace meta
