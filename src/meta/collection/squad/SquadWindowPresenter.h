#pragma once

#include "meta/collection/squad/ISquadWindowService.h"
#include "meta/collection/squad/SquadTabPresenters.h"
#include "ui/windows/BasePresenter.h"

namespace data {
class CommonConstantsConfig;
}

namespace meta {

class ChampionBuyer;

/// Opens the squad window and builds the presenters of whichever tab is chosen.
class SquadWindowPresenter final : public ui::BasePresenter<SquadWindow>,
                                   public ISquadWindowService,
                                   public ISquadWindowEventReceiver {
public:
    INJECT(SquadWindowPresenter(services::ISaveLoadService& saves, ChampionBuyer& championBuyer,
                                data::CommonConstantsConfig& constants))
        : _saves(saves), _championBuyer(championBuyer), _constants(constants) {}

    void Show(UnitType unitType) override;
    bool HasChampionToUpgrade() const override;

    void OnCloseClicked() override;
    void OnBackgroundClicked() override;
    /// Units may have been bought, levelled or promoted in the window above.
    void OnWindowFocusing() override;

private:
    void OnWindowLoaded(SquadWindow& window) override;
    void OnDisposed() override { DropTab(); }
    void OnTabClicked(UnitType unitType, ui::TabItem::State state);
    void BuildTab(UnitType unitType);
    void DropTab();

    services::ISaveLoadService& _saves;
    ChampionBuyer& _championBuyer;
    data::CommonConstantsConfig& _constants;
    /// Both are null while the window is closed.
    std::shared_ptr<SquadSlotCollectionPresenter> _slotPresenter;
    std::shared_ptr<SquadCardCollectionPresenter> _cardPresenter;
    Subscription _placements;
};

} // namespace meta
