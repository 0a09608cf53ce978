#pragma once

#include "data/localization/TextWrapper.h"
#include "data/prices/PriceData.h"
#include "ui/widgets/ImageWrapper.h"

namespace services {
class IAdsService;
}

namespace ui {

/// Shows a price. One paid by an advert follows whether an advert is ready.
class PriceWidget final : public Component {
public:
    /// From a store item's id to its price as the store writes it.
    using RealPriceGetter = std::function<std::string(const std::string& itemId)>;

    static constexpr bool NeedsRect = true;

    static void Init(RealPriceGetter realPriceGetter, services::IAdsService& adsService);

    void Setup(std::optional<data::PriceData> price, const std::string& itemId = {});

    std::optional<data::PriceData> Data;

private:
    void OnEnable() override;
    void OnDisable() override { _adsLoaded.Reset(); }
    void SetupVisual(const data::PriceData& price, const std::string& itemId);
    void ShowText(std::string text);
    void UpdateAdsLoaded();

    Ref<data::TextWrapper> _text;
    Ref<ImageWrapper> _icon;
    Subscription _adsLoaded;

    FIELDS(_text, _icon)
};

} // namespace ui
