/*
 * Shows a newly gained unit and lets the caller wait until the player closes the window. ShowAsync
 * blocks push windows, fills and shows the window, and returns a wait on _closed. A close click
 * completes that wait, and pushes are released once the window is really hidden.
 */
#include "meta/collection/celebration/NewUnitWindow.h"

#include "data/localization/LocalizationService.h"
#include "data/text/StringExtensions.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "ui/popups/PushWindowService.h"

namespace meta {

REGISTER_COMPONENT(NewUnitWindow)

void NewUnitWindow::Init(INewUnitEventReceiver& receiver) {
    _receiver = receiver;
    _closeButton->SetClickAction([this] { _receiver->OnCloseClicked(); });
}

void NewUnitWindow::SetUnit(const UnitInfoData& unit) {
    _card->Init(unit);
    _stage->Show(unit);
    _backgroundPortrait->Load(unit.PortraitPath);
    const std::string typeName = data::LocalizationService::Localize(data::ToUnitTypeName(unit.UnitType));
    _titleLabel->SetKey("#new_unit_window_title").SetParameter(typeName).Localize();
    _nameLabel->Localize(unit.Name);
}

Task<> NewUnitWindowPresenter::ShowAsync(UnitInfoData unitInfoData) {
    // Whoever still waits for an earlier unit goes on when this one is closed.
    if (!_closed.IsPending())
        _closed = {};
    // Blocked before the show begins, so no push can slip in ahead of the window.
    _pushWindows.BlockPushes(BlockKey);
    Window().SetUnit(unitInfoData);
    Launch(Window().Show());
    return _closed.Wait();
}

void NewUnitWindowPresenter::OnCloseClicked() {
    if (Window().IsShowing()) {
        Window().EndCurrentAnimation();
    } else if (Window().IsShown()) {
        // In this order, because the caller may answer by showing the next unit at once.
        Launch(Close());
        // Completes a copy, since the resumed caller may call ShowAsync, which can assign a new
        // source to _closed during this very call.
        CompletionSource<>(_closed).TrySetResult();
    }
}

void NewUnitWindowPresenter::OnWindowFocusing() {
    // Type and id identify the unit. The rest is read afresh, so a new level appears on the card.
    Window().SetUnit(_units.ToUnitInfoData(Window().Unit().UnitType, Window().Unit().Id));
}

Task<> NewUnitWindowPresenter::Close() {
    co_await Window().Hide();
    // If the next unit was shown during the hide, the window is up again and the block must stay
    // for it.
    if (!Window().IsShown())
        _pushWindows.UnblockPushes(BlockKey);
}

} // namespace meta
