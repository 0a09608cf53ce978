/*
 * Converts rewards into cards and hands them, chest by chest, to an animator that drives the
 * window. The window reports presses and animation events back here. They move the animator on,
 * open the next queued chest or hide the window.
 */
#include "meta/progression/chests/ChestOpenWindowPresenter.h"

#include "data/resources/ResourceUtils.h"
#include "meta/collection/celebration/INewUnitWindowService.h"
#include "meta/collection/units/UnitInfoDataService.h"

namespace meta {
namespace {

// The multiplier keeps its default of 1, so the card has no sticker and its quantity does not
// count up.
ChestOpenData ToResourceCard(data::ResourceType type, int quantity) {
    return {.Quantity = quantity,
            .Name = "#resource_name_" + data::ResourceUtils::GetName(type),
            .Kind = ResourceChestOpenData{{.ResourceType = type, .Quantity = quantity, .ShouldShowQuantity = true}}};
}

ChestOpenData ToRuneStoneCard(const data::RuneStoneReward& stone, int quantity) {
    return {.Quantity = quantity,
            .Name = "#rune_stone_name",
            .Kind = RuneStoneChestOpenData{
                {.FormId = stone.FormId, .Rarity = stone.Rarity, .BuffIds = stone.BuffIds, .Quantity = quantity}}};
}

// A quantity of 10 with scale 2 gives multiplier 5, and the window then counts from 2 to 10. A
// scale of 0, or one above the quantity, gives 0 and so no sticker.
ChestOpenData ToUnitCard(const UnitInfoData& unit, int quantity, int scale, bool isNew) {
    return {.Quantity = quantity,
            .Multiplier = scale != 0 ? quantity / scale : 0,
            .IsNew = isNew,
            .Name = unit.Name,
            .Kind = UnitChestOpenData{unit}};
}

} // namespace

void ChestOpenWindowPresenter::Show(ChestTypes type, const data::RewardList& rewards, int premultipliedScale) {
    if (!rewards.empty())
        OpenChest(type, rewards, premultipliedScale, false);
}

void ChestOpenWindowPresenter::Show(std::vector<ChestRewards> rewardsPerChest) {
    _rewardsPerChest.assign(rewardsPerChest.begin(), rewardsPerChest.end());
    TryOpenQueuedChest(false);
}

void ChestOpenWindowPresenter::OnNextClicked() {
    // While the chest still has something to show, the press goes to the animator. After that the
    // queue is tried, and the window hides once nothing could be opened from it.
    if (!_openAnimator->CanHide())
        _openAnimator->ShowNext();
    else if (!TryOpenQueuedChest(true))
        Launch(Window().Hide());
}

void ChestOpenWindowPresenter::OnSkipClicked() {
    // With everything shown there is nothing left to skip, so the press counts as "next".
    if (_openAnimator->CanHide())
        OnNextClicked();
    else
        _openAnimator->Skip();
}

void ChestOpenWindowPresenter::OnWindowFocusing() {
    // When a window closes above a new unit's card, the chest moves on without another press.
    // Other cards stay.
    if (CurrentNewUnit())
        OnNextClicked();
}

void ChestOpenWindowPresenter::CheckPushNewUnitWindow() {
    if (const UnitChestOpenData* unit = CurrentNewUnit())
        Launch(_newUnitWindowService.ShowAsync(unit->InfoData));
}

void ChestOpenWindowPresenter::OpenChest(ChestTypes type, const data::RewardList& rewards, int scale, bool isReopen) {
    std::vector<ChestOpenData> cards = ToCards(rewards, scale);
    // Each chest gets a fresh animator, so no progress carries over from the one before. Both
    // callers rule out an empty list.
    if (cards.size() == 1)
        _openAnimator = std::make_unique<SingleCardAnimator>(Window());
    else
        _openAnimator = std::make_unique<MultipleCardsAnimator>(Window());
    _openAnimator->ShowCards(type, std::move(cards), isReopen);
}

bool ChestOpenWindowPresenter::TryOpenQueuedChest(bool isReopen) {
    // A chest without rewards ends the whole queue, including the chests behind it.
    if (_rewardsPerChest.empty() || _rewardsPerChest.front().Rewards.empty()) {
        _rewardsPerChest.clear();
        return false;
    }
    // The chest is moved out first because `pop_front` destroys the element.
    const ChestRewards chest = std::move(_rewardsPerChest.front());
    _rewardsPerChest.pop_front();
    OpenChest(chest.Type, chest.Rewards, 1, isReopen);
    return true;
}

std::vector<ChestOpenData> ChestOpenWindowPresenter::ToCards(const data::RewardList& rewards, int scale) const {
    std::vector<ChestOpenData> cards;
    for (auto reward = rewards.begin(); reward != rewards.end(); ++reward) {
        if (const auto* resource = reward->TryAs<data::ResourceReward>()) {
            cards.push_back(ToResourceCard(resource->ResourceType, reward->Quantity));
        } else if (const auto* stone = reward->TryAs<data::RuneStoneReward>()) {
            cards.push_back(ToRuneStoneCard(*stone, reward->Quantity));
        } else {
            // Whatever is neither a resource nor a rune stone is treated as a unit.
            const UnitInfoData unit = _unitInfoDataService.ToUnitInfoData(*reward);
            // Looks just at the rewards before this one: if the same unit comes twice, the first
            // card may announce it and the second does not.
            const bool isRepeat =
                std::any_of(rewards.begin(), reward, [&](const auto& other) { return other.IsSameSignature(*reward); });
            const bool isNew = !isRepeat && _unitInfoDataService.IsJustAddedCard(*reward, rewards);
            cards.push_back(ToUnitCard(unit, reward->Quantity, scale, isNew));
        }
    }
    return cards;
}

const UnitChestOpenData* ChestOpenWindowPresenter::CurrentNewUnit() const {
    const ChestOpenData* card = _openAnimator ? _openAnimator->CurrentData() : nullptr;
    return card && card->IsNew ? card->TryAs<UnitChestOpenData>() : nullptr;
}

} // namespace meta
