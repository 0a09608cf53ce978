/*
 * Fills the views of an offer, one for the bank's list and one for the offer window, through a
 * common base. `Bind` comes first: it stores the offer that `Data` returns and wires the buy
 * button and the price. The rest only sets visuals, where a blank text key hides its label and a
 * blank sprite name leaves the picture as it was. Rewards start hidden, and the owner of the view
 * then fills the square items or the unit card.
 */
#include "meta/shop/offers/OfferView.h"

#include "data/localization/TextWrapper.h"
#include "data/resources/ResourceUtils.h"
#include "engine/core/Strings.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/RewardItem.h"
#include "ui/widgets/ImageWrapper.h"
#include "ui/widgets/PriceWidget.h"
#include "ui/widgets/TimerWidget.h"

namespace meta {

REGISTER_COMPONENT(PimpSaleView)
REGISTER_COMPONENT(OfferView)
REGISTER_COMPONENT(OfferLotView)

namespace {

constexpr int RewardSizeId = 1;

// Container and label are separate because a description hides a whole container, while a title or
// badge text hides only its own object.
void ShowUnlessBlank(SceneObject& container, data::TextWrapper& label, const std::string& key) {
    container.SetActive(!strings::IsBlank(key));
    if (!strings::IsBlank(key))
        label.Localize(key);
}

} // namespace

void PimpSaleView::Setup(const std::string& spriteName, const std::string& text) {
    if (!strings::IsBlank(spriteName))
        _image->Load(spriteName);
    ShowUnlessBlank(_text->Object(), *_text, text);
}

// Fails until `Bind` has run, so a view that borrows the look without an offer must not be asked
// for its data.
const OfferLotData& BaseOfferView::Data() const {
    if (!_data)
        Fail("'{0}' shows no offer", Object().Path());
    return *_data;
}

// The background is optional and a view without one skips the art, but every view has a badge,
// which is hidden as a whole when its text is blank.
void BaseOfferView::SetupExtraVisual(const std::string& bgArtSprite, const std::string& pimpText) {
    if (_bgImage && !strings::IsBlank(bgArtSprite))
        _bgImage->Load(BankSpritesFolder + bgArtSprite);
    _pimpSale->SetActive(!strings::IsBlank(pimpText));
    _pimpSale->Setup({}, pimpText);
}

void BaseOfferView::SetupSquareRewards(const data::RewardList& rewards) {
    ui::SetupRewardItems(_squareRewards, rewards, RewardSizeId);
}

// The card is an optional part that is used here without a test, so callers check
// `HasUnitInfoCard` first.
void BaseOfferView::SetupUnitCard(const UnitInfoData& infoData, const data::RewardData& unitReward) {
    _unitCard->SetActive(true);
    _unitCard->Init(infoData);
    _unitCard->SetRewardQuantity(unitReward.Quantity);
}

void BaseOfferView::SetTimerActive(bool isActive) {
    _timer->SetActive(isActive);
}

void BaseOfferView::SetEndTime(TimeSpan timeLeft, std::string_view locKey) {
    _timer->SetEndTime(timeLeft, locKey);
}

// Only the address of the offer is kept, so the offer has to outlive the view's use of it.
void BaseOfferView::Bind(const OfferLotData& offer, Action onBuy) {
    _data = &offer;
    _buyButton->SetClickAction(std::move(onBuy));
    _priceWidget->Setup(offer.Price, offer.LotId);
}

void BaseOfferView::SetTitle(const std::string& key) {
    ShowUnlessBlank(_title->Object(), *_title, key);
}

void BaseOfferView::HideRewards() {
    if (_unitCard)
        _unitCard->SetActive(false);
    SetupSquareRewards({});
}

void OfferView::Init(const OfferLotData& offer, std::function<void(OfferView&)> onBuy) {
    Bind(offer, [this, onBuy = std::move(onBuy)] { onBuy(*this); });
}

void OfferView::SetCloseClickAction(Action action) {
    _closeButton->SetClickAction(std::move(action));
}

void OfferView::ResetVisual() {
    HideRewards();
    _bonusContainer->SetActive(false);
}

void OfferView::SetupTexts(const std::string& title, const std::string& descr) {
    SetTitle(title);
    ShowUnlessBlank(*_descrContainer, *_descr, descr);
}

// Has to follow `ResetVisual`, which hides the container that is shown again here.
void OfferView::SetupBonus(const data::RewardData& reward, const std::string& bonusText) {
    const data::ResourceType resource = reward.As<data::ResourceReward>().ResourceType;
    _bonusContainer->SetActive(true);
    _bonusText->SetParameter(data::ResourceUtils::GetColoredDelta(resource, reward.Quantity, true, true))
        .Localize(bonusText);
}

void OfferLotView::Init(const OfferLotData& offer, std::function<void(OfferLotView&)> onBuy) {
    // One action serves two buttons, so a tap on the art buys just as the buy button does. `Bind`
    // gets a copy, which leaves `buy` intact for the art button.
    const Action buy = [this, onBuy = std::move(onBuy)] { onBuy(*this); };
    Bind(offer, buy);
    _artButton->SetClickAction(buy);
    SetTitle(offer.Visual.TitleLoc);
    SetupExtraVisual(offer.Visual.BgArt, offer.Visual.PimpText);
    HideRewards();
}

} // namespace meta
