/*
 * Runs two activity bars in one presenter, each with its own sectors, chests, resource and tween.
 * After Setup the owner sets a bar directly or animates it to a new amount. Chest clicks are
 * handled inside and reach the owner through the callback given to Setup and through
 * OnChestOpened.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "meta/progression/quests/ChestView.h"
#include "meta/progression/quests/QuestsConfig.h"

namespace data {
class ResourceService;
class RewardClaimer;
} // namespace data

namespace services {
class ISaveLoadService;
}

namespace meta {

class QuestTaskTracker;

/// The daily and the weekly bar of activity chests.
class ChestCollectionPresenter final : public Owner {
public:
    static constexpr float PointsTweenDuration = 0.5f;

    INJECT(ChestCollectionPresenter(services::ISaveLoadService& saves, QuestTaskTracker& tracker,
                                    data::RewardClaimer& rewardClaimer, data::ResourceService& resources))
        : _saves(saves), _tracker(tracker), _rewardClaimer(rewardClaimer), _resources(resources) {}

    /// Each bar needs a sector for each of its chests.
    void Setup(QuestBarSectors dailySectors, QuestBarSectors weeklySectors, std::vector<ChestData> dailyChests,
               std::vector<ChestData> weeklyChests, Action onAnyButtonClicked);
    void UpdateDailyBarView(int activityPoints) { UpdateBarSector(activityPoints, _daily); }
    void UpdateWeeklyBarView(int activityPoints) { UpdateBarSector(activityPoints, _weekly); }
    /// Moves the bar by `delta` to `activityPoints`; chests light up as it passes them.
    void AnimateBarView(int activityPoints, int delta, bool isDaily);
    void DisableAllHints() const;

    // Raised once for each opened chest, after it is marked Completed and before the rewards are
    // claimed.
    Event<> OnChestOpened;

private:
    // Chests[i] belongs to Sectors[i]. Points is the resource whose held amount decides whether a
    // chest may be opened, since the number shown can differ from it during a tween.
    struct Bar {
        data::ResourceType Points;
        QuestBarSectors Sectors{};
        std::vector<ChestData> Chests{};
        Tween Animation{};
    };

    void UpdateBarSector(int activityPoints, const Bar& bar);
    void SetChestData(ChestView& view, const ChestData& chest, bool isReached);
    bool IsOpened(const ChestData& chest) const;
    std::vector<ChestData> FindReadyChests() const;
    void OpenReadyChests();
    void ToggleHint(ChestView& view, const data::RewardList& rewards) const;

    services::ISaveLoadService& _saves;
    QuestTaskTracker& _tracker;
    data::RewardClaimer& _rewardClaimer;
    data::ResourceService& _resources;
    Bar _daily{data::ResourceType::DailyActivityPoint};
    Bar _weekly{data::ResourceType::WeeklyActivityPoint};
    // Runs on a chest click whatever the chest's state. It must be set before the first update,
    // which copies it into the buttons of opened chests.
    Action _onAnyButtonClicked;
};

} // namespace meta
