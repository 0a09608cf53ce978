#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/PriceWidget.h"

namespace data {
class CommonConstantsConfig;
class ResourceService;
class RestoreResourceService;
} // namespace data
namespace ui {
class IInsufficientResourceService;
}

namespace app {

class IFastRaidResultService;

/// The button of fast raids, with the attempts left and the price of the next.
class FastRaidButtonView final : public Component {
public:
    void SetPricesActive(bool isActive);
    void SetupPrices(const std::vector<data::PriceData>& prices);

    Ref<ui::ButtonDefault> Button;

private:
    std::vector<Ref<ui::PriceWidget>> _priceWidgets;

    FIELDS(Button, _priceWidgets)
};

/// Starts a fast raid, or says when the next attempt comes.
class FastRaidButtonPresenter final : public Owner {
public:
    INJECT(FastRaidButtonPresenter(FastRaidButtonView& view, data::ResourceService& resources,
                                   data::RestoreResourceService& restore, IFastRaidResultService& raids,
                                   data::CommonConstantsConfig& constants,
                                   ui::IInsufficientResourceService& insufficientResource));

    bool IsUnlocked() const;
    void UpdateView();
    void SetVisible(bool isVisible);

private:
    void OnClicked();

    Ref<FastRaidButtonView> _view;
    data::ResourceService& _resources;
    data::RestoreResourceService& _restore;
    IFastRaidResultService& _raids;
    data::CommonConstantsConfig& _constants;
    ui::IInsufficientResourceService& _insufficientResource;
};

} // namespace app
