/*
 * Feeds the list of level cards from the saved progress, follows the level in focus, and claims a
 * level's chests when one of its stars is clicked. Cards are filled on demand through
 * CreateListContent, so a change of state becomes visible by refreshing the list. While new stars
 * are being revealed, one flag both holds them back in that content and stops the scrolling.
 * Changes of focus and claims are passed on as events.
 */
#include "app/menu/levels/BattleLevelSelectorPresenter.h"

#include "app/menu/chests/ClaimBattleStarRewardsService.h"
#include "battle/frame/tables/LevelsConfig.h"
#include "battle/frame/tables/MonstersConfig.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/battlefield/BattlefieldService.h"
#include "services/analytics/LevelAnalyzer.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/tutorial/TutorialService.h"

#include <algorithm>

namespace app {
namespace {

/// By then the chest window covers the card.
constexpr float ChestsOpenDelay = 0.5f;

} // namespace

BattleLevelSelectorPresenter::BattleLevelSelectorPresenter(
    BattleLevelSelectorView& view, services::ISaveLoadService& saves, battle::LevelsConfig& levels,
    battle::BattlefieldService& battlefields, battle::BattleLifetimeAnalyzer& battleAnalyzer,
    ui::TutorialService& tutorials, ClaimBattleStarRewardsService& starRewards, services::LevelAnalyzer& levelAnalyzer,
    battle::MonstersConfig& monsters)
    : _view(view),
      _battles(saves.Progress().Battles),
      _levels(levels),
      _battlefields(battlefields),
      _battleAnalyzer(battleAnalyzer),
      _tutorials(tutorials),
      _starRewards(starRewards),
      _levelAnalyzer(levelAnalyzer),
      _monsters(monsters) {
    // Subscribed before Init fills the list, so the boxes created then are not missed.
    Listen(ScrollList().BoxCreated, [this](ListBox& box) { OnBoxCreated(box); });
    Listen(ScrollList().FocusingBoxChanged, [this](ListBox*, ListBox& current) { OnFocusingBoxChanged(current); });
    Listen(tutorials.TutorialActiveChanged, [this](bool) { UpdateScrollInteractable(); });
}

void BattleLevelSelectorPresenter::Init() {
    // Opens the list at the last level reached; levels count from 1 and boxes from 0, so level 5
    // gives index 4.
    _view->Init(
        _levels.GetLastKey(), [this](int boxIndex) { return CreateListContent(boxIndex); },
        LastReachedBattleLevel() - 1);
}

void BattleLevelSelectorPresenter::UpdateVisuals() {
    ScrollList().Refresh();
    UpdateScrollInteractable();
}

int BattleLevelSelectorPresenter::LastReachedBattleLevel() const {
    return _battles.BattleLevel;
}

Task<> BattleLevelSelectorPresenter::AnimateReadyStars(int oldStarsCount, int newStarsCount) {
    // The redraw this causes takes the new stars off the card, so that the animation has something
    // to light.
    SetRevealingStars(true);
    try {
        co_await _view->AnimateReadyStars(oldStarsCount, newStarsCount);
    } catch (const OperationCanceled&) {
        // A cancellation passes through with the flag still set and without a redraw.
        throw;
    } catch (const std::exception&) {
        // Without this, a failed animation would leave the scrolling off and the new stars hidden.
        SetRevealingStars(false);
        throw;
    }
    // The refresh now reads the achieved count, so the stars just lit remain ready.
    SetRevealingStars(false);
}

Task<> BattleLevelSelectorPresenter::TrySwipeToNextLevel() {
    const int level = _focusedBattleLevel;
    // Stays where it is at the end of the list, when a chest of this level has been claimed, or
    // when the next level already has stars. The end is checked first, so no level past the list
    // is asked about.
    if (level >= ScrollList().ContentCount() || _battles.GetClaimedStarChestCount(level) != 0 ||
        _battles.GetAchievedStarsCount(level + 1) != 0)
        co_return;
    ScrollList().SelectContentId(ScrollList().FocusedContentId() + 1);
    // The task finishes only once the list is at rest, so a caller can await the swipe.
    co_await WaitUntil([this] { return !ScrollList().IsMoving(); });
}

BattleLevelItemListContent BattleLevelSelectorPresenter::CreateListContent(int boxIndex) const {
    const int level = BoxIndexToBattleLevel(boxIndex);
    const int claimed = _battles.GetClaimedStarChestCount(level);
    // With 1 chest claimed and 3 stars achieved, the card of the battle's level reports 1 for both
    // during the reveal, so no star is ready yet. Other levels are unaffected.
    const bool hidesNewStars = _isRevealingStars && level == _battleAnalyzer.CurrentBattleLevel();
    return {.Title = _battlefields.GetSectorName(level),
            .Picture = _battlefields.GetPresetData(_battlefields.GetBgPattern(level)).BgImage,
            .Figures = GetEnemyFigures(level),
            .HasBoss = _levelAnalyzer.GetBattleLevelType(level) == services::BattleLevelType::Boss,
            .LevelId = level,
            .CompletedStarsCount = hidesNewStars ? claimed : _battles.GetAchievedStarsCount(level),
            .ClaimedChestsCount = claimed,
            .IsLocked = level > LastReachedBattleLevel()};
}

std::vector<std::string> BattleLevelSelectorPresenter::GetEnemyFigures(int level) const {
    // Bosses and the enemies that are met later have the higher ids.
    std::vector<int> ids = _levelAnalyzer.GetEnemiesCount(level).Keys();
    // The order matters to the card: it scales the first figure when there is a boss, and drops
    // those beyond its own number of figures, which are then the lowest ids.
    std::ranges::sort(ids, std::greater());
    std::vector<std::string> figures;
    for (const int id : ids)
        figures.push_back("Enemies/" + _monsters[id].SpriteName);
    return figures;
}

void BattleLevelSelectorPresenter::UpdateScrollInteractable() {
    // Worked out from both conditions each time, so the end of a tutorial can't free the list
    // during a reveal, nor the other way round.
    ScrollList().SetInteractable(!_isRevealingStars && !_tutorials.HasActiveTutorials());
}

void BattleLevelSelectorPresenter::SetRevealingStars(bool isRevealing) {
    _isRevealingStars = isRevealing;
    UpdateVisuals();
}

void BattleLevelSelectorPresenter::OnBoxCreated(ListBox& box) {
    // The cast throws if the list holds another kind of box. The level isn't captured here,
    // because a box can change its content; OnStarClicked reads it at the click.
    Listen(dynamic_cast<BattleLevelItem&>(box).StarClicked, [this](BattleLevelItem& item) { OnStarClicked(item); });
}

void BattleLevelSelectorPresenter::OnFocusingBoxChanged(const ListBox& current) {
    // Stored before the event, so listeners already see the new level.
    _focusedBattleLevel = BoxIndexToBattleLevel(current.ContentId());
    FocusedBattleLevelChanged.Invoke();
}

void BattleLevelSelectorPresenter::OnStarClicked(BattleLevelItem& item) {
    const int level = BoxIndexToBattleLevel(item.ContentId());
    if (!_battles.CanClaimStartAtLevel(level))
        return;
    // Both counts are read before the claim is recorded. A click on any star takes all the waiting
    // chests: with 1 claimed and 3 achieved, those of stars 2 and 3.
    const int stars = _battles.GetAchievedStarsCount(level);
    const int claimed = _battles.GetClaimedStarChestCount(level);
    // Recorded before TryClaimRewards, which saves the progress, so the save comes after the
    // claim.
    _battles.ProcessStarChestClaim(level, stars);
    _starRewards.TryClaimRewards(claimed, stars, level);
    StarChestsClaimed.Invoke();
    // Launched without waiting, so the click handler returns while the card keeps its old look for
    // a moment.
    Launch(ShowChestsOpened(item, stars));
}

// Takes the card as a Ref because it is used again after the wait, when it may be gone.
Task<> BattleLevelSelectorPresenter::ShowChestsOpened(Ref<BattleLevelItem> item, int claimedCount) {
    const int contentId = item->ContentId();
    co_await Delay(ChestsOpenDelay);
    // A card that has gone round to another level was drawn afresh.
    if (item && item->ContentId() == contentId)
        item->SetReadyStarsCompleted(claimedCount);
}

} // namespace app
