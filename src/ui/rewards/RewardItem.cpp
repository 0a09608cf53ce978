/*
 * Draws one reward as an icon or a unit portrait with a quantity, and answers taps on it. Init
 * stores the reward, Setup redraws the tile from it, and OnClicked later reads the same stored
 * reward. Services come from Hooks, which Construct fills, so Construct has to run before a unit
 * reward is drawn or tapped. Items can be initialised again with another reward, which is why
 * Setup first puts back what an earlier reward may have changed.
 */
#include "ui/rewards/RewardItem.h"

#include "data/presets/SpritePreset.h"
#include "data/rewards/RewardUtils.h"
#include "data/text/StringExtensions.h"
#include "meta/collection/info/IUnitInfoWindowService.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "meta/collection/units/UnitInfoDataService.h"

namespace ui {
namespace {

meta::UnitInfoData UnitOf(const data::RewardData& reward) {
    return Hooks::Get<meta::UnitInfoDataService>().ToUnitInfoData(reward);
}

} // namespace

REGISTER_COMPONENT(RewardItem)
REGISTER_COMPONENT(ClaimRewardItem)

void ClaimableItem::SetState(RewardState state) {
    // The state is kept even when the item has no glow object, so State() answers the same for
    // both kinds.
    _state = state;
    if (_readyGlow)
        _readyGlow->SetActive(state == RewardState::ReadyToClaim);
}

void RewardItem::Construct(meta::UnitInfoDataService& unitInfoData, meta::IUnitInfoWindowService& unitInfoWindow) {
    Hooks::Set(unitInfoData);
    Hooks::Set(unitInfoWindow);
}

// The reward must be stored before Setup, which reads it from the field. Calling this again
// without a callback clears the earlier one and brings back the default tap. The size id matters
// just for Resource and Custom sprites.
void RewardItem::Init(const data::RewardData& reward, int sizeId, std::function<void(RewardItem&)> onClicked) {
    _rewardData = reward;
    Setup(sizeId);
    _onClickedCustom = std::move(onClicked);
    _button->SetClickAction([this] { OnClicked(); });
}

std::string RewardItem::ToQuantityText(int quantity) {
    return data::ToRewardQuantity(quantity, true);
}

void RewardItem::Setup(int sizeId) {
    ShowPortrait(false);
    _quantityLabel->SetText(ToQuantityText(_rewardData.Quantity));
    // Undoes the tint of an earlier random rune stone; otherwise a resource shown next in this
    // item would keep that rarity's colour. The value is empty until such a stone has been drawn,
    // and then there is nothing to undo.
    if (_defaultIconColor)
        _icon->Image().SetColor(*_defaultIconColor);
    if (_stoneSocket)
        _stoneSocket->SetActive(_rewardData.Type() == data::RewardType::RuneStone ||
                                _rewardData.Type() == data::RewardType::RandomRuneStone);

    switch (_rewardData.Type()) {
    case data::RewardType::Resource:
    case data::RewardType::Custom:
        _icon->SetSprite(data::SpritePreset::Instance().GetSprite(_rewardData, sizeId));
        break;
    case data::RewardType::Champion:
    case data::RewardType::BattleSkill:
        ShowPortrait(true);
        _unitIcon->Load(UnitOf(_rewardData).PortraitPath);
        break;
    case data::RewardType::RuneStone: {
        const auto& stone = _rewardData.As<data::RuneStoneReward>();
        _icon->Load(meta::RuneStoneUtils::GetSpritePath(stone.FormId, stone.Rarity));
        break;
    }
    case data::RewardType::RandomRuneStone: {
        const meta::RuneStoneRarity rarity = _rewardData.As<data::RandomRuneStoneReward>().Rarity;
        _icon->Load(meta::RuneStoneUtils::GetRandomFormSpritePath(rarity));
        // Taken once, before the first tint. Later random stones find it set, and the reset at the
        // top of Setup has already restored the icon.
        if (!_defaultIconColor)
            _defaultIconColor = _icon->Image().GetColor();
        _icon->Image().SetColor(meta::RuneItemPreset::Instance().GetData(rarity).BgColor);
        break;
    }
    // Random units have no portrait to draw, so they must be turned into concrete rewards before
    // they reach an item.
    case data::RewardType::RandomChampion:
    case data::RewardType::RandomBattleSkill: Fail("Can't show random reward: {0}", _rewardData.Type());
    default: Fail("No implementation of 'Setup()' for RewardData type '{0}'", _rewardData.KindName());
    }
}

// Icon and portrait exclude each other: showing one hides the other.
void RewardItem::ShowPortrait(bool isShown) {
    _icon->SetActive(!isShown);
    _unitIcon->Object().Parent()->SetActive(isShown);
}

void RewardItem::OnClicked() {
    // Works on a copy, since the callback receives this item and may call Init on it, which
    // replaces the stored function while it is still running.
    if (const auto onClicked = _onClickedCustom)
        onClicked(*this);
    else if (data::RewardUtils::IsUnitReward(_rewardData))
        Hooks::Get<meta::IUnitInfoWindowService>().Show(UnitOf(_rewardData));
}

// With three items and two rewards, the third item is hidden; with three items and five rewards,
// the last two rewards are not shown. Items get no callback here, so a tap on a unit opens its
// info window.
void SetupRewardItems(const std::vector<Ref<RewardItem>>& items, const data::RewardList& rewards, int sizeId) {
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->Object().SetActive(i < rewards.size());
        if (i < rewards.size())
            items[i]->Init(rewards[i], sizeId);
    }
}

} // namespace ui
