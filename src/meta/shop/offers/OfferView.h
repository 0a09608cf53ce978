#pragma once

#include "data/rewards/RewardData.h"

namespace data {
class TextWrapper;
}

namespace ui {
class ButtonDefault;
class ImageWrapper;
class PriceWidget;
class RewardItem;
class TimerWidget;
} // namespace ui

namespace meta {

class UnitInfoCard;
struct OfferLotData;
struct UnitInfoData;

/// The sale badge of an offer.
class PimpSaleView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void SetActive(bool isActive) { Object().SetActive(isActive); }
    /// A blank sprite name keeps the picture; a blank key hides the text.
    void Setup(const std::string& spriteName, const std::string& text);

private:
    Ref<ui::ImageWrapper> _image;
    Ref<data::TextWrapper> _text;

    FIELDS(_image, _text)
};

/// What an offer's view in the bank and its view in a window have in common.
class BaseOfferView : public Component {
public:
    static constexpr bool NeedsRect = true;

    const OfferLotData& Data() const;
    bool HasUnitInfoCard() const { return static_cast<bool>(_unitCard); }

    void SetupExtraVisual(const std::string& bgArtSprite, const std::string& pimpText);
    void SetupSquareRewards(const data::RewardList& rewards);
    void SetupUnitCard(const UnitInfoData& infoData, const data::RewardData& unitReward);
    void SetTimerActive(bool isActive);
    void SetEndTime(TimeSpan timeLeft, std::string_view locKey = {});

protected:
    void Bind(const OfferLotData& offer, Action onBuy);
    void SetTitle(const std::string& key);
    void HideRewards();

    Ref<data::TextWrapper> _title;
    Ref<PimpSaleView> _pimpSale;
    Ref<ui::PriceWidget> _priceWidget;
    Ref<ui::TimerWidget> _timer;
    OptionalRef<ui::ImageWrapper> _bgImage;
    Ref<ui::ButtonDefault> _buyButton;
    OptionalRef<UnitInfoCard> _unitCard;
    std::vector<Ref<ui::RewardItem>> _squareRewards;

    FIELDS(_title, _pimpSale, _priceWidget, _timer, _bgImage, _buyButton, _unitCard, _squareRewards)

private:
    const OfferLotData* _data = nullptr;
};

/// An offer as its window shows it. A gift may borrow the look without calling `Init`.
class OfferView final : public BaseOfferView {
public:
    void Init(const OfferLotData& offer, std::function<void(OfferView&)> onBuy);
    void SetCloseClickAction(Action action);
    /// Hides the unit card, the square rewards and the bonus.
    void ResetVisual();
    void SetupTexts(const std::string& title, const std::string& descr);
    /// `reward` is an amount of a resource, which takes the place of "%val%" in the text.
    void SetupBonus(const data::RewardData& reward, const std::string& bonusText = "#offer_bonus_reward");

private:
    Ref<ui::ButtonDefault> _closeButton;
    Ref<SceneObject> _descrContainer;
    Ref<data::TextWrapper> _descr;
    Ref<SceneObject> _bonusContainer;
    Ref<data::TextWrapper> _bonusText;

    FIELDS_WITH_BASE(BaseOfferView, _closeButton, _descrContainer, _descr, _bonusContainer, _bonusText)
};

/// An offer in the bank's list.
class OfferLotView final : public BaseOfferView {
public:
    /// Leaves the rewards hidden.
    void Init(const OfferLotData& offer, std::function<void(OfferLotView&)> onBuy);

private:
    Ref<ui::ButtonDefault> _artButton;

    FIELDS_WITH_BASE(BaseOfferView, _artButton)
};

} // namespace meta
