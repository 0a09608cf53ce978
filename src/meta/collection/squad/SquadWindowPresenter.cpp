/*
 * Opens the squad window and keeps one pair of presenters, for slots and for cards, that lives as
 * long as a tab is open. Showing the window or tapping an unlocked tab replaces the pair, while
 * closing and disposal drop it. Placements made in a tab are passed on through the presenter's own
 * event, so listeners need not know that tabs change.
 */
#include "meta/collection/squad/SquadWindowPresenter.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/prefabs/PrefabFactory.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/info/IUnitInfoWindowService.h"
#include "meta/collection/units/Buyers.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "meta/shop/bank/IBankWindowService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/fly/FlyTextService.h"

#include <algorithm>

namespace meta {

void SquadWindowPresenter::Show(UnitType unitType) {
    BuildTab(unitType);
    Launch(Window().Show());
    Launch(Window().TabGroup->SetSelectedTab(unitType));
    if (_constants.SquadBattleSkillTabUnlock()->IsLocked())
        Window().TabGroup->SetLockedTab(UnitType::BattleSkill);
}

// One affordable next level among the champions in the save is enough. Battle skills are not
// looked at.
bool SquadWindowPresenter::HasChampionToUpgrade() const {
    return std::ranges::any_of(_saves.Progress().Champions.Levels(), [this](const auto& champion) {
        const auto& [id, level] = champion;
        return _championBuyer.CanBuyOrUpgrade(id, level);
    });
}

void SquadWindowPresenter::OnCloseClicked() {
    // Dropped before the event, so that listeners and any later focus find no tab at work.
    DropTab();
    Closing.Invoke();
    Launch(Window().Hide());
}

void SquadWindowPresenter::OnBackgroundClicked() {
    if (_cardPresenter)
        _cardPresenter->ClearSelection();
}

void SquadWindowPresenter::OnWindowFocusing() {
    // The two presenters are built and dropped together, so this check covers both.
    if (!_cardPresenter)
        return;
    _slotPresenter->UpdateSlots();
    _cardPresenter->UpdateCards();
}

void SquadWindowPresenter::OnWindowLoaded(SquadWindow& window) {
    window.Init(*this);
    window.TabGroup->Init(std::bind_front(&SquadWindowPresenter::OnTabClicked, this));
}

void SquadWindowPresenter::OnTabClicked(UnitType unitType, ui::TabItem::State state) {
    if (state == ui::TabItem::State::Locked)
        ui::FlyTextService::Create(Window().TabGroup->GetTabTransform(unitType),
                                   _constants.SquadBattleSkillTabUnlock()->GetDescription());
    else
        BuildTab(unitType);
}

void SquadWindowPresenter::BuildTab(UnitType unitType) {
    DropTab();
    SquadTab tab = SquadTab::Of(unitType, _saves);
    _slotPresenter = DiWrapper::Create<SquadSlotCollectionPresenter>(Window(), tab);
    // The card presenter keeps a reference to the slot presenter, which therefore has to exist
    // first.
    _cardPresenter = DiWrapper::Create<SquadCardCollectionPresenter>(Window(), tab, *_slotPresenter);
    _placements = _cardPresenter->ItemPlacedInSlot.Subscribe([this] { EntityPlacedInSlot.Invoke(); });

    _slotPresenter->UpdateSlots();
    _cardPresenter->Setup();
    Window().ScrollToTop();
}

void SquadWindowPresenter::DropTab() {
    // Taken down in reverse order of building: the subscription before the event's owner, and the
    // cards before the slots they refer to.
    _placements = {};
    _cardPresenter.reset();
    _slotPresenter.reset();
}

} // namespace meta
