#pragma once

#include "meta/shop/lots/BankLotsConfig.h"

namespace data {
class IPrefabFactory;
class TextWrapper;
} // namespace data

namespace ui {
class ButtonDefault;
class ImageWrapper;
class PriceWidget;
class SoulsProgressBar;
struct SoulsProgressData;
} // namespace ui

namespace meta {

class UnitInfoDataService;

/// Where the trees of lots, and of offers in the bank, are.
inline constexpr const char* BankLotsFolder = "Prefabs/BankLots/";

struct BankLotViewData {
    std::string LotId;
    data::PriceData Price;
    std::string PrefabName;
};

/// A lot with its price, which is tapped to buy it.
class BaseLotView : public Component {
public:
    using BuyAction = std::function<void(BaseLotView&)>;

    static constexpr bool NeedsRect = true;

    virtual void Init(BankLotViewData lot, BuyAction buyAction);
    const BankLotViewData& Data() const { return _data; }
    void SetBgSprite(const std::string& path);

    Ref<SceneObject> FlyTextContainer;

protected:
    Ref<ui::ImageWrapper> _background;
    Ref<ui::PriceWidget> _priceWidget;
    Ref<ui::ButtonDefault> _buyButton;

    FIELDS(FlyTextContainer, _background, _priceWidget, _buyButton)

private:
    BankLotViewData _data;
};

/// A lot of the bank's primary page.
class SmallLotView final : public BaseLotView {
public:
    void Init(BankLotViewData lot, BuyAction buyAction) override;

    /// A positive `baseQuantity` is shown as what the lot gave before its promotion.
    void SetupRewardQuantity(const data::RewardData& reward, int baseQuantity = 0);
    void SetRemainedBuys(int count);
    void SetRewardSprite(const std::string& path);
    void SetProgressData(const ui::SoulsProgressData& progress);
    void SetClaimed(bool isBought);
    /// It takes the place of the price.
    void SetClaimedText(std::string key);
    void SetPimpActive(bool isActive) { _pimp->SetActive(isActive); }

private:
    Ref<ui::ImageWrapper> _rewardImage;
    Ref<data::TextWrapper> _quantityText;
    OptionalRef<data::TextWrapper> _baseQuantityText;
    Ref<data::TextWrapper> _remainedBuysText;
    Ref<SceneObject> _claimedMark;
    Ref<SceneObject> _glow;
    Ref<data::TextWrapper> _claimedText;
    OptionalRef<ui::SoulsProgressBar> _soulsBar;
    Ref<SceneObject> _pimp;

    FIELDS_WITH_BASE(BaseLotView, _rewardImage, _quantityText, _baseQuantityText, _remainedBuysText, _claimedMark,
                     _glow, _claimedText, _soulsBar, _pimp)
};

/// Takes lot views from the pool, and finds the picture of what they sell.
class SmallLotViewBuilder {
public:
    INJECT(SmallLotViewBuilder(data::IPrefabFactory& prefabFactory, UnitInfoDataService& unitInfo))
        : _prefabFactory(prefabFactory), _unitInfo(unitInfo) {}

    SmallLotView& CreatePrefab(SceneObject& parent, const std::string& prefabName);
    void Release(SmallLotView& view);
    void SetupReward(SmallLotView& view, const data::RewardData& reward, const BankLotVisualData& visual) const;

private:
    data::IPrefabFactory& _prefabFactory;
    UnitInfoDataService& _unitInfo;
};

} // namespace meta
