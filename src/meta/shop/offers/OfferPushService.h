#pragma once

#include "ui/popups/PushWindowQueue.h"

#include <set>

namespace meta {

class IOfferWindowService;
class OfferGroupsService;
struct OfferLotData;

/// Chooses the offers that pop up by themselves.
class OfferPushService {
public:
    INJECT(OfferPushService(OfferGroupsService& groups, IOfferWindowService& window))
        : _groups(groups), _window(window) {}

    /// Shows each pushable offer once in a run of the game.
    ui::PushWindowDto CreatePushWindowDto();
    /// Shows any pushable offer.
    ui::PushWindowDto CreateRandomOfferPushWindowDto();

    /// The offers on sale that have a push priority, highest first.
    std::vector<const OfferLotData*> GetAllOffersToPush();

private:
    bool HasUnseenOfferToShow();
    bool HasRandomOfferToShow();
    bool IsChosenAmong(const std::vector<const OfferLotData*>& offers) const;
    void ShowPushWindow();

    OfferGroupsService& _groups;
    IOfferWindowService& _window;
    std::set<std::string> _shownOfferIds;
    /// Shared by the two pop-ups.
    const OfferLotData* _chosenOffer = nullptr;
};

} // namespace meta
