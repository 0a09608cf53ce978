/*
 * Picks the offer that pops up by itself and passes it to the offer window. Each pop-up is a check
 * and a show action: the check fills `_chosenOffer` and the action takes it, so a check has to
 * come first. Both share that field and the set of shown ids, so an offer shown at random no
 * longer counts as unseen.
 */
#include "meta/shop/offers/OfferPushService.h"

#include "framework/collections/RandomExtensions.h"
#include "meta/shop/offers/IOfferWindowService.h"
#include "meta/shop/offers/OfferGroupsService.h"

namespace meta {

ui::PushWindowDto OfferPushService::CreatePushWindowDto() {
    return {"OfferWindow", [this] { return HasUnseenOfferToShow(); }, [this] { ShowPushWindow(); }, false};
}

ui::PushWindowDto OfferPushService::CreateRandomOfferPushWindowDto() {
    return {"RandomOfferWindow", [this] { return HasRandomOfferToShow(); }, [this] { ShowPushWindow(); }, false};
}

std::vector<const OfferLotData*> OfferPushService::GetAllOffersToPush() {
    std::vector<const OfferLotData*> offers;
    for (const OfferGroupData* group : _groups.GetOfferGroups()) {
        for (const OfferLotData* offer : _groups.TryGetLotsToShow(*group)) {
            if (offer->PushPriority > 0)
                offers.push_back(offer);
        }
    }
    // Equal priorities keep the order of the groups: 5, 0, 9, 5 gives 9, 5, 5 with the zero left
    // out above.
    std::ranges::stable_sort(offers, std::greater(), &OfferLotData::PushPriority);
    return offers;
}

bool OfferPushService::HasUnseenOfferToShow() {
    const std::vector<const OfferLotData*> offers = GetAllOffersToPush();
    if (!IsChosenAmong(offers)) {
        const auto unseen = std::ranges::find_if(
            offers, [this](const OfferLotData* offer) { return !_shownOfferIds.contains(offer->LotId); });
        _chosenOffer = unseen != offers.end() ? *unseen : nullptr;
    }
    return _chosenOffer != nullptr;
}

bool OfferPushService::HasRandomOfferToShow() {
    const std::vector<const OfferLotData*> offers = GetAllOffersToPush();
    if (!IsChosenAmong(offers))
        _chosenOffer = RandomExtensions::PickRandom(offers);
    return _chosenOffer != nullptr;
}

/// An earlier choice stands only while that offer is still on sale.
bool OfferPushService::IsChosenAmong(const std::vector<const OfferLotData*>& offers) const {
    // With no choice made the pointer is null, which is never in the list, so the caller chooses
    // anew.
    return std::ranges::find(offers, _chosenOffer) != offers.end();
}

void OfferPushService::ShowPushWindow() {
    // The choice is cleared as it is taken, so the next check has to choose again.
    if (const OfferLotData* offer = std::exchange(_chosenOffer, nullptr)) {
        _shownOfferIds.insert(offer->LotId);
        _window.Show(*offer);
    }
}

} // namespace meta
