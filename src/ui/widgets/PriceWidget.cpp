/*
 * Shows a price as text, with an icon for one paid by an advert. `Init` stores the store price
 * getter and the advert service outside the widgets, so it has to run before a real-money or
 * advert price is set up. `Setup` keeps the price in `Data` and picks the text by its type. While
 * a widget is enabled, a change in advert readiness runs `UpdateAdsLoaded`, which reads `Data`
 * again.
 */
#include "ui/widgets/PriceWidget.h"

#include "data/resources/ResourceUtils.h"
#include "services/ads/IAdsService.h"

namespace ui {
namespace {

struct StorePrices {
    PriceWidget::RealPriceGetter Get;
};

} // namespace

REGISTER_COMPONENT(PriceWidget)

void PriceWidget::Init(RealPriceGetter realPriceGetter, services::IAdsService& adsService) {
    Local<StorePrices>().Get = std::move(realPriceGetter);
    Hooks::Set(adsService);
}

void PriceWidget::Setup(std::optional<data::PriceData> price, const std::string& itemId) {
    Data = std::move(price);
    // Only the advert case turns the icon on, so a widget that is set up again must hide it first.
    // With no price, the label is left as it was.
    _icon->SetActive(false);
    if (Data)
        SetupVisual(*Data, itemId);
}

void PriceWidget::OnEnable() {
    if (auto* ads = Hooks::Find<services::IAdsService>()) {
        _adsLoaded = ads->AdsLoaded.Subscribe([this] { UpdateAdsLoaded(); });
        // Readiness may have changed while the widget was disabled and unsubscribed.
        UpdateAdsLoaded();
    }
}

void PriceWidget::SetupVisual(const data::PriceData& price, const std::string& itemId) {
    switch (price.Type()) {
    case data::PriceType::Free: _text->Localize("#price_free"); break;
    case data::PriceType::Real:
        if (itemId.empty())
            Log::Error("The real-money price of '{0}' was given no store item id", Object().Path());
        ShowText(Local<StorePrices>().Get(itemId));
        break;
    case data::PriceType::Reward: {
        const data::RewardData& reward = price.As<data::RewardPrice>().Reward;
        if (const auto* resource = reward.TryAs<data::ResourceReward>()) {
            ShowText(data::ResourceUtils::ToPriceString(resource->ResourceType, reward.Quantity, false));
        } else {
            Log::Error("Unsupported reward type '{0}' in {1}", reward.Type(), "PriceWidget");
            ShowText(reward.ToString());
        }
        break;
    }
    case data::PriceType::Ads:
        _icon->SetActive(true);
        _icon->Load("ad_icon");
        UpdateAdsLoaded();
        break;
    }
}

/// The key of an earlier price goes, or it would come back the next time that the label is enabled.
void PriceWidget::ShowText(std::string text) {
    _text->SetKey({}).SetText(std::move(text));
}

void PriceWidget::UpdateAdsLoaded() {
    // The event comes whatever price is shown, so other types must keep their own text.
    if (!Data || Data->Type() != data::PriceType::Ads)
        return;
    const bool isLoaded = Hooks::Get<services::IAdsService>().IsAdsLoaded();
    _icon->Image().SetColor(isLoaded ? Color::White() : Color{0.5f, 0.5f, 0.5f, 1});
    _text->Localize(isLoaded ? "#price_ads" : "#ads_loading");
}

} // namespace ui
