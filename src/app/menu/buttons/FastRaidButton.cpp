/*
 * Keeps the fast raid button in step with the player's attempts and starts a raid on a click. The
 * constructor subscribes to resource changes, and a change in the number of attempts leads to
 * UpdateView. Two conditions are kept apart: the unlock decides whether the button is seen at all,
 * while a remaining attempt decides whether it is locked and shows prices.
 */
#include "app/menu/buttons/FastRaidButton.h"

#include "app/raid/FastRaidResultService.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/localization/LocalizationService.h"
#include "data/resources/RestoreResourceService.h"
#include "ui/dialogs/IInsufficientResourceService.h"
#include "ui/fly/FlyTextService.h"

namespace app {
namespace {

constexpr data::ResourceType Resource = data::ResourceType::FastRaid;

} // namespace

REGISTER_COMPONENT(FastRaidButtonView)

void FastRaidButtonView::SetPricesActive(bool isActive) {
    for (const Ref<ui::PriceWidget>& widget : _priceWidgets)
        widget->Object().SetActive(isActive);
}

// The widgets are a fixed set: with three widgets and two prices, two are filled and the third is
// hidden. Prices beyond the number of widgets are not shown.
void FastRaidButtonView::SetupPrices(const std::vector<data::PriceData>& prices) {
    for (size_t i = 0; i < _priceWidgets.size(); ++i) {
        _priceWidgets[i]->Object().SetActive(i < prices.size());
        if (i < prices.size())
            _priceWidgets[i]->Setup(prices[i]);
    }
}

FastRaidButtonPresenter::FastRaidButtonPresenter(FastRaidButtonView& view, data::ResourceService& resources,
                                                 data::RestoreResourceService& restore, IFastRaidResultService& raids,
                                                 data::CommonConstantsConfig& constants,
                                                 ui::IInsufficientResourceService& insufficientResource)
    : _view(view),
      _resources(resources),
      _restore(restore),
      _raids(raids),
      _constants(constants),
      _insufficientResource(insufficientResource) {
    // The constructor only subscribes and draws nothing, so the first look needs a call to
    // UpdateView.
    Listen(resources.ResourceChanged, [this](data::ResourceType changed, int, int) {
        if (changed == Resource)
            UpdateView();
    });
    view.Button->SetClickAction([this] { OnClicked(); });
}

bool FastRaidButtonPresenter::IsUnlocked() const {
    // Read afresh on each call, so no state here has to follow the unlock.
    return !_constants.MainButtonsExtraUnlocks().at(MainExtraButtonType::FastRaid)->IsLocked();
}

void FastRaidButtonPresenter::UpdateView() {
    // Passing true still hides a locked button, because SetVisible checks the unlock itself.
    SetVisible(true);
    if (!IsUnlocked())
        return;
    _view->Button->Text().SetParameter(_resources.GetAmount(Resource)).Localize("#fast_raid_attempts");
    const bool hasAttempt = _raids.HasEnoughFastRaidAttempts();
    _view->Button->SetLocked(!hasAttempt);
    // This must come before SetupPrices: it switches on every widget, and SetupPrices then hides
    // those without a price.
    _view->SetPricesActive(hasAttempt);
    if (hasAttempt)
        _view->SetupPrices(_raids.GetCurrentPrices());
}

void FastRaidButtonPresenter::SetVisible(bool isVisible) {
    _view->Object().SetActive(isVisible && IsUnlocked());
}

void FastRaidButtonPresenter::OnClicked() {
    using data::LocalizationService;
    // Asked again at the click, not remembered from the last drawing. Without an attempt the click
    // shows the time to the next one, or does nothing if no such time is given.
    if (_raids.HasEnoughFastRaidAttempts()) {
        // Having an attempt doesn't mean that the price can be paid, so a shortage is passed on to
        // the dialog.
        _raids.TryStartFastRaid([this](data::ResourceType resource, int lack) {
            _insufficientResource.ShowLackOfResources(resource, lack);
        });
    } else if (const std::optional<TimeSpan> wait = _restore.GetTimeToNextRestore(Resource)) {
        ui::FlyTextService::Create(
            _view->Object(),
            LocalizationService::Localize("#fast_raid_time_to_restore", LocalizationService::GetTimeSpanString(*wait)));
    }
}

} // namespace app
