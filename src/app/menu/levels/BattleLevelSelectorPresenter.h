#pragma once

#include "app/menu/levels/BattleLevelSelectorView.h"

namespace ui {
class TutorialService;
}
namespace services {
class BattlesSaveData;
class ISaveLoadService;
class LevelAnalyzer;
} // namespace services
namespace battle {
class BattleLifetimeAnalyzer;
class BattlefieldService;
class LevelsConfig;
class MonstersConfig;
} // namespace battle

namespace app {

class ClaimBattleStarRewardsService;

/// Chooses the level that the battle button starts, and claims the star chests of a level.
class BattleLevelSelectorPresenter final : public Owner {
public:
    INJECT(BattleLevelSelectorPresenter(BattleLevelSelectorView& view, services::ISaveLoadService& saves,
                                        battle::LevelsConfig& levels, battle::BattlefieldService& battlefields,
                                        battle::BattleLifetimeAnalyzer& battleAnalyzer, ui::TutorialService& tutorials,
                                        ClaimBattleStarRewardsService& starRewards,
                                        services::LevelAnalyzer& levelAnalyzer, battle::MonstersConfig& monsters));

    /// Puts the highest level that may be played in focus.
    void Init();
    void UpdateVisuals();
    void SetViewActive(bool isActive) { _view->Object().SetActive(isActive); }
    void StopAtFocusedLevel() { ScrollList().Refresh(ScrollList().FocusedContentId()); }

    /// Reveals the stars of the battle just won. The list cannot be dragged meanwhile.
    Task<> AnimateReadyStars(int oldStarsCount, int newStarsCount);
    /// Moves on only after the first win of the newest level.
    Task<> TrySwipeToNextLevel();

    int FocusedBattleLevel() const { return _focusedBattleLevel; }
    int LastReachedBattleLevel() const;
    bool IsFocusedLevelAvailable() const { return LastReachedBattleLevel() >= _focusedBattleLevel; }

    Event<> FocusedBattleLevelChanged;
    Event<> StarChestsClaimed;

private:
    static int BoxIndexToBattleLevel(int boxIndex) { return boxIndex + 1; }
    CircularList& ScrollList() const { return *_view->ScrollList; }

    BattleLevelItemListContent CreateListContent(int boxIndex) const;
    std::vector<std::string> GetEnemyFigures(int level) const;
    void UpdateScrollInteractable();
    void SetRevealingStars(bool isRevealing);
    void OnBoxCreated(ListBox& box);
    void OnFocusingBoxChanged(const ListBox& current);
    void OnStarClicked(BattleLevelItem& item);
    Task<> ShowChestsOpened(Ref<BattleLevelItem> item, int claimedCount);

    Ref<BattleLevelSelectorView> _view;
    services::BattlesSaveData& _battles;
    battle::LevelsConfig& _levels;
    battle::BattlefieldService& _battlefields;
    battle::BattleLifetimeAnalyzer& _battleAnalyzer;
    ui::TutorialService& _tutorials;
    ClaimBattleStarRewardsService& _starRewards;
    services::LevelAnalyzer& _levelAnalyzer;
    battle::MonstersConfig& _monsters;
    int _focusedBattleLevel = 0;
    bool _isRevealingStars = false;
};

} // namespace app
