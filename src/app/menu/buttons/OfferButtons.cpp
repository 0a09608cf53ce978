/*
 * Brings the buttons on screen into line with the offers that should be pushed now. The recharge
 * button is settled first, because it takes one place from the limit; the offer buttons are then
 * trimmed, replaced where the offer differs, and put in order. The list of shown buttons mirrors
 * the screen and is what each update compares against. A click on an offer that is no longer on
 * sale leads back into the same update.
 */
#include "app/menu/buttons/OfferButtons.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/prefabs/PrefabFactory.h"
#include "framework/di/DiWrapper.h"
#include "meta/shop/offers/IOfferWindowService.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "meta/shop/offers/OfferGroupsService.h"
#include "meta/shop/offers/OfferPushService.h"
#include "meta/shop/recharge/RechargeService.h"

namespace app {
namespace {

constexpr const char* PathToFolder = meta::OfferButtonsFolder;

} // namespace

void RechargeButtonPresenter::UpdateButton() {
    const bool isBankOpen = !_constants.MainButtonsUnfadeUnlocks().at(MainBottomButtonType::Bank)->IsLocked();
    const bool isWanted = isBankOpen && _recharge.HasActiveRecharge();
    // Creates only when there is no button and destroys only when there is one, so repeated calls
    // change nothing.
    if (isWanted && !IsShown()) {
        _button = _prefabs.Create(&*_container, PathToFolder, "RechargeButton").RequireComponent<ui::ButtonDefault>();
        _button->SetClickAction([this] { _recharge.ShowWindow(); }).Localize("#recharge_button");
        // Stays ahead of the offer buttons, which UpdateButtons sends to the end of the same
        // container.
        _button->Object().SetAsFirstSibling();
    } else if (!isWanted && IsShown()) {
        // The exchange empties the field first, so IsShown is already false when the object is
        // destroyed.
        _prefabs.Destroy(*std::exchange(_button, nullptr));
    }
}

OfferButtonsCollectionPresenter::OfferButtonsCollectionPresenter(SceneObject& container, data::IPrefabFactory& prefabs,
                                                                 meta::OfferPushService& offerPush,
                                                                 meta::OfferGroupsService& offerGroups,
                                                                 data::CommonConstantsConfig& constants,
                                                                 meta::IOfferWindowService& offerWindow)
    : _container(container),
      _prefabs(prefabs),
      _offerPush(offerPush),
      _offerGroups(offerGroups),
      _constants(constants),
      _offerWindow(offerWindow),
      _rechargeButton(DiWrapper::Create<RechargeButtonPresenter>(container)) {}

void OfferButtonsCollectionPresenter::UpdateButtons() {
    _rechargeButton->UpdateButton();
    // A limit of 3 leaves two places beside the recharge button. A limit of 0 would give -1, which
    // becomes a huge number as size_t and would let every offer through, hence the max.
    const int limit = std::max(_constants.OfferButtonsLimit() - (_rechargeButton->IsShown() ? 1 : 0), 0);
    const std::vector<const meta::OfferLotData*> offers = _offerPush.GetAllOffersToPush();
    const size_t count = std::min(offers.size(), static_cast<size_t>(limit));

    // Removing an entry doesn't destroy its object, so that is done explicitly before each pop.
    for (; _shownButtons.size() > count; _shownButtons.pop_back())
        DestroyButton(_shownButtons.back());
    // After the trimming this can only grow the list. A new entry has a null offer, so it gets its
    // button below.
    _shownButtons.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Offers are compared by address and slot by slot: if A, B becomes B, both old buttons go
        // and a new one is made for B. The click handler also refers to the offer, so its data
        // must outlive the button.
        if (_shownButtons[i].Offer != offers[i])
            InitButtonAtIndex(i, *offers[i]);
        // Sending each button to the end in turn leaves them in the order of the offers.
        _shownButtons[i].Button->Object().SetAsLastSibling();
    }
}

void OfferButtonsCollectionPresenter::InitButtonAtIndex(size_t index, const meta::OfferLotData& offer) {
    auto& button =
        _prefabs.Create(&*_container, PathToFolder, offer.PushButtonName).RequireComponent<ui::ButtonDefault>();
    button.SetClickAction([this, &offer] { TryShowOfferWindow(offer); }).Localize(offer.PushButtonText);
    // The new button takes the slot before the old one is destroyed. A fresh slot yields an empty
    // entry, which DestroyButton ignores.
    DestroyButton(std::exchange(_shownButtons.at(index), ShownButton{&offer, button}));
}

void OfferButtonsCollectionPresenter::DestroyButton(const ShownButton& shown) {
    if (shown.Button)
        _prefabs.Destroy(*shown.Button);
}

void OfferButtonsCollectionPresenter::TryShowOfferWindow(const meta::OfferLotData& offer) {
    if (_offerGroups.IsOfferOnSale(offer.LotId))
        _offerWindow.Show(offer);
    else
        UpdateButtons();
}

} // namespace app
