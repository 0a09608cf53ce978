/*
 * Takes the rewards waiting behind the main window's buttons, makes raids and watches adverts.
 * Steps are chosen by what the screen shows, such as a badge, a view's state or a completion mark,
 * and looked up again after each claim, because claiming changes the scene. The helpers that open
 * windows start from the main window and end there, so they can run one after another.
 */
#include "playtest/campaign/Claims.h"

#include "meta/collection/bestiary/EnemyLibraryWindow.h"
#include "meta/progression/quests/ChestView.h"
#include "meta/progression/quests/QuestCardView.h"
#include "playtest/campaign/Menu.h"

namespace playtest {
namespace {

using namespace meta;

/// The last raid of a full stock is the one that costs gems.
constexpr int SpareRaids = 1;

/// Its list opens at the first step that waits.
void ClaimLadder(Player& player, const std::string& button, const std::string& window, const std::string& claim) {
    // One step is claimed per opening; opening the window anew brings the next waiting step into
    // view, until the badge goes.
    while (HasBadge(button)) {
        Open(player, button, window);
        TapAndReturn(player, window + "/" + claim);
        ReturnHome(player);
    }
}

void ClaimGifts(Player& player) {
    while (HasBadge("CustomDailyRewardButton")) {
        Open(player, "CustomDailyRewardButton", "CustomDailyRewardWindow");
        // Claiming closes the gift window, so the wait is for the main window, where the badge is
        // checked again.
        Open(player, "CustomDailyRewardWindow/ClaimButton", "MainWindow");
    }
}

void ReadBestiary(Player& player) {
    // Searches the scene on each call, so no item is held across a claim that may rebuild the
    // list.
    const auto nextUnread = [] {
        return FindView<EnemyLibraryItem>(
            [](const EnemyLibraryItem& item) { return item.State() == EnemyLibraryItemState::HasReward; });
    };
    Open(player, "EnemyLibraryButton", "EnemyLibraryWindow");
    for (const char* tab : {"CommonTab", "BossTab"}) {
        TapAndReturn(player, tab);
        while (SceneObject* page = nextUnread()) {
            player.Tap(*page);
            // The info window must rest on top and take input before its claim button is tapped.
            ReturnTo(player, "EnemyInfoWindow");
            Open(player, "EnemyInfoWindow/ClaimButton", "EnemyLibraryWindow");
        }
    }
    ReturnHome(player);
}

// Chests come before quest cards. A completed card is found through its mark, then by the card's
// name to reach its button; one that shows neither button is passed over, and null means nothing
// is left.
SceneObject* NextQuestReward() {
    if (SceneObject* chest =
            FindView<ChestView>([](const ChestView& view) { return view.State() == ChestState::ReadyToComplete; }))
        return chest;
    for (const SceneObject* mark : Player::Find("QuestWindow/CompletedEffect")) {
        const std::string card = mark->GetComponentInParent<QuestCardView>()->Object().Name();
        for (const char* button : {"/GoToButton", "/AdButton"}) {
            if (const auto found = Player::Find(card + button); !found.empty())
                return found.front();
        }
    }
    return nullptr;
}

} // namespace

void ClaimRewards(Player& player) {
    TapEach(player, "MainWindow/ClaimAllButton");
    ClaimLadder(player, "RoadmapButton", "RoadmapWindow", "ClaimButton");
    ClaimGifts(player);
    // The badge is checked first so that no window is opened for nothing.
    if (HasBadge("EnemyLibraryButton"))
        ReadBestiary(player);
    if (HasBadge("QuestButton")) {
        Open(player, "QuestButton", "QuestWindow");
        TapEach(player, NextQuestReward);
        ReturnHome(player);
    }
    ClaimLadder(player, "BattlePassButton", "BattlePassWindow", "Common/ClaimButton");
}

void RaidAndWatchAdverts(Player& player) {
    TapEach(player, []() -> SceneObject* {
        const auto button = Player::Find("MainWindow/FastRaidButton");
        // With 3 raids in stock it taps at 3 and at 2, then stops at 1.
        return !button.empty() && Owned(data::ResourceType::FastRaid) > SpareRaids ? button.front() : nullptr;
    });
    if (!IsShown("MainWindow/QuestButton"))
        return;
    Open(player, "QuestButton", "QuestWindow");
    TapEach(player, [] {
        // The done mark ends the loop. Until it shows, the advert button must be there, as at(0)
        // throws without it.
        return IsShown("Quest_WatchAds/DoneEffect") ? nullptr : Player::Find("Quest_WatchAds/AdButton").at(0);
    });
    ReturnHome(player);
}

} // namespace playtest
