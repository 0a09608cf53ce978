/*
 * Declares the presenter that stands between the callers of the chest service and the window. It
 * is the service and the window's event receiver in one, so `Show` starts a chest and the window's
 * events carry it on.
 */
#pragma once

#include "meta/progression/chests/ChestOpenAnimators.h"
#include "ui/windows/BasePresenter.h"

#include <deque>

namespace meta {

class INewUnitWindowService;
class UnitInfoDataService;

/// Turns granted rewards into the cards of chests, and takes the player through them. It grants nothing itself.
class ChestOpenWindowPresenter final : public ui::BasePresenter<ChestOpenWindow>,
                                       public IChestOpenWindowService,
                                       public IChestOpenWindowEventReceiver {
public:
    INJECT(
        ChestOpenWindowPresenter(UnitInfoDataService& unitInfoDataService, INewUnitWindowService& newUnitWindowService))
        : _unitInfoDataService(unitInfoDataService), _newUnitWindowService(newUnitWindowService) {}

    void Show(ChestTypes type, const data::RewardList& rewards, int premultipliedScale) override;
    void Show(std::vector<ChestRewards> rewardsPerChest) override;

    void OnNextClicked() override;
    void OnSkipClicked() override;
    void OnWindowFocusing() override;
    void CheckPushNewUnitWindow() override;

private:
    // Has to happen before the first press, since the window reports to the receiver given here.
    void OnWindowLoaded(ChestOpenWindow& window) override { window.Init(*this); }

    // `isReopen` tells the animator that the window is already up.
    void OpenChest(ChestTypes type, const data::RewardList& rewards, int scale, bool isReopen);
    // Returns false when there is nothing to open; the queue is empty then.
    bool TryOpenQueuedChest(bool isReopen);
    std::vector<ChestOpenData> ToCards(const data::RewardList& rewards, int scale) const;
    /// Null unless the card on screen announces a new unit.
    const UnitChestOpenData* CurrentNewUnit() const;

    UnitInfoDataService& _unitInfoDataService;
    INewUnitWindowService& _newUnitWindowService;
    // Chests still waiting; the one on screen has already been taken out.
    std::deque<ChestRewards> _rewardsPerChest;
    // Null until the first chest opens, then replaced for each further one.
    std::unique_ptr<IChestOpenAnimator> _openAnimator;
};

} // namespace meta
