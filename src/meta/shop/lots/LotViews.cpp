/*
 * Turns a lot and its reward into what the player sees on one small card of the bank. The builder
 * takes a view from the pool, Init puts it into a plain state for its lot, and the setters and
 * SetupReward then add whatever this lot shows beyond that. Release hands the view back under the
 * prefab name that Init stored.
 */
#include "meta/shop/lots/LotViews.h"

#include "data/localization/TextWrapper.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/rewards/RewardUtils.h"
#include "data/text/StringExtensions.h"
#include "engine/core/Strings.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "ui/bars/SoulsProgressBar.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/ImageWrapper.h"
#include "ui/widgets/PriceWidget.h"

namespace meta {

REGISTER_COMPONENT(SmallLotView)

namespace {

// The kind of reward decides before the config does: RewardSprite is read just for a reward that
// is neither kind of rune stone. Nullopt means there is no picture to load.
std::optional<std::string> PictureOf(const data::RewardData& reward, const BankLotVisualData& visual) {
    if (const auto* random = reward.TryAs<data::RandomRuneStoneReward>())
        return RuneStoneUtils::GetRandomFormSpritePath(random->Rarity);
    if (const auto* rune = reward.TryAs<data::RuneStoneReward>())
        return RuneStoneUtils::GetSpritePath(rune->FormId, rune->Rarity);
    if (!strings::IsBlank(visual.RewardSprite))
        return BankSpritesFolder + visual.RewardSprite;
    return std::nullopt;
}

} // namespace

void BaseLotView::Init(BankLotViewData lot, BuyAction buyAction) {
    // Stored first, since `lot` is moved from here; the lines below and Release read the stored
    // copy.
    _data = std::move(lot);
    Object().SetName(_data.LotId);
    _priceWidget->Setup(_data.Price, _data.LotId);
    _buyButton->SetClickAction([this, buyAction = std::move(buyAction)] { buyAction(*this); });
}

void BaseLotView::SetBgSprite(const std::string& path) {
    _background->Load(path);
}

// A pooled view may still carry the marks of its last lot, so this has to run before
// SetRemainedBuys, SetClaimed and SetClaimedText, whose work it undoes.
void SmallLotView::Init(BankLotViewData lot, BuyAction buyAction) {
    BaseLotView::Init(std::move(lot), std::move(buyAction));
    _priceWidget->Object().SetActive(true);
    _remainedBuysText->SetActive(false);
    _claimedText->SetActive(false);
    SetPimpActive(false);
    SetClaimed(false);
}

void SmallLotView::SetupRewardQuantity(const data::RewardData& reward, int baseQuantity) {
    const std::string icon = data::RewardUtils::GetIconText(reward);
    _quantityText->SetText(icon + data::ToRewardQuantity(reward.Quantity, true));
    // A prefab may lack this text. With a quantity of 150 and a base of 100 both amounts are
    // shown; with a base of 0 the old one is hidden.
    if (_baseQuantityText) {
        _baseQuantityText->SetActive(baseQuantity > 0);
        _baseQuantityText->SetText(icon + data::ToRewardQuantity(baseQuantity, true));
    }
}

void SmallLotView::SetRemainedBuys(int count) {
    _remainedBuysText->SetActive(true);
    _remainedBuysText->SetParameter(count).Localize("#bank_lot_remained_buys");
}

void SmallLotView::SetRewardSprite(const std::string& path) {
    _rewardImage->Load(path);
}

void SmallLotView::SetProgressData(const ui::SoulsProgressData& progress) {
    if (_soulsBar)
        _soulsBar->SetProgress(progress);
}

void SmallLotView::SetClaimed(bool isBought) {
    _claimedMark->SetActive(isBought);
    _glow->SetActive(!isBought);
}

void SmallLotView::SetClaimedText(std::string key) {
    // The price stays hidden until the next Init.
    _priceWidget->Object().SetActive(false);
    _claimedText->SetActive(true);
    _claimedText->Localize(std::move(key));
}

SmallLotView& SmallLotViewBuilder::CreatePrefab(SceneObject& parent, const std::string& prefabName) {
    return _prefabFactory.Get(&parent, BankLotsFolder, prefabName).RequireComponent<SmallLotView>();
}

// The view must have been through Init with the name it was created by, as that is the name the
// pool is given.
void SmallLotViewBuilder::Release(SmallLotView& view) {
    _prefabFactory.Release(view.Object(), view.Data().PrefabName);
}

void SmallLotViewBuilder::SetupReward(SmallLotView& view, const data::RewardData& reward,
                                      const BankLotVisualData& visual) const {
    // A unit brings its own portrait and progress, so neither RewardSprite nor BgSprite is looked
    // at for it.
    if (data::RewardUtils::IsUnitReward(reward)) {
        const UnitInfoData unit = _unitInfo.ToUnitInfoData(reward);
        view.SetRewardSprite(unit.PortraitPath);
        view.SetProgressData(unit.SoulsProgressData);
        return;
    }
    if (const std::optional<std::string> picture = PictureOf(reward, visual))
        view.SetRewardSprite(*picture);
    if (!strings::IsBlank(visual.BgSprite))
        view.SetBgSprite(BankSpritesFolder + visual.BgSprite);
}

} // namespace meta
