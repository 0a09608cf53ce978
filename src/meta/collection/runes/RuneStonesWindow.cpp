/*
 * Connects the rune stones' window with its presenter and keeps its slots, list and merge button
 * up to date. The window passes taps and focus on to its receiver. The presenter opens the smaller
 * windows and gives the info and merge windows `Refresh` as their callback, so changes made there
 * show up here.
 */
#include "meta/collection/runes/RuneStonesWindow.h"

#include "data/presets/SpritePreset.h"
#include "framework/di/DiWrapper.h"
#include "meta/collection/runes/RuneStoneInfoWindow.h"
#include "meta/collection/runes/RuneStoneMergeWindow.h"
#include "ui/fly/FlyTextService.h"

namespace meta {

REGISTER_COMPONENT(RuneStonesWindow)

void RuneStonesWindow::Init(IRuneStonesEventReceiver& receiver) {
    _receiver = &receiver;
    _closeButton->SetClickAction([this] { _receiver->OnCloseClicked(); });
    _infoButton->SetClickAction([this] { _receiver->OnInfoClicked(); });
    _mergeButton->SetClickAction([this] { _receiver->OnMergeClicked(_mergeButton->Object()); });
}

void RuneStonesWindow::SetMergeAvailable(bool isAvailable) {
    const char* face = isAvailable ? "button_green" : "button_gray";
    _mergeButton->SetSprite(data::SpritePreset::Instance().TryGetCommonSprite(face, 0)).SetPimpActive(isAvailable);
}

void RuneStonesWindow::OnFocusing() {
    // Focus may arrive before `Init` has set the receiver.
    if (_receiver)
        _receiver->OnWindowFocusing();
}

bool RuneStonesPresenter::HasRunesToMerge() const {
    return _mergeWindow.CanMergeRunes();
}

void RuneStonesPresenter::Show() {
    Launch(Window().Show());
    // `Refresh` uses `_slots` and `_list`, which `OnWindowLoaded` creates, so the window must come
    // first.
    Refresh();
    _list->ScrollToTop();
}

void RuneStonesPresenter::OnCloseClicked() {
    // Cleared on closing rather than opening, so the stones still count as new while the window is
    // up.
    _runeStones.ClearNewRunes();
    Launch(Window().Hide());
}

void RuneStonesPresenter::OnInfoClicked() {
    std::vector<std::optional<RuneSave>> runes;
    // One entry is added per slot, in the order of the window's slots, so an entry's position
    // tells its form.
    for (const Ref<RuneSlot>& slot : Window().Slots)
        runes.push_back(slot->ShownRune());
    _buffsWindow.Show(runes);
}

void RuneStonesPresenter::OnMergeClicked(SceneObject& button) {
    // The button can be tapped while gray, so availability is checked again and a hint flies up
    // from it if there are too few stones.
    if (HasRunesToMerge())
        _mergeWindow.Show([this] { Refresh(); });
    else
        ui::FlyTextService::Create(button, "#need_more_runes_to_merge");
}

void RuneStonesPresenter::OnWindowLoaded(RuneStonesWindow& window) {
    window.Init(*this);
    const RuneClickAction onClicked = [this](const RuneSave& rune) { OnRuneClicked(rune); };
    _slots = DiWrapper::Create<RuneSlotsCollectionPresenter>(window.Slots, onClicked);
    _slots->InitSlots();
    _list = DiWrapper::Create<RuneItemsCollectionPresenter>(*window.Grid, onClicked);
}

void RuneStonesPresenter::OnRuneClicked(const RuneSave& rune) {
    _infoWindow.Show(rune, [this] { Refresh(); });
}

void RuneStonesPresenter::Refresh() {
    _slots->UpdateSlots();
    _list->SetupAllRunes();
    // Updated along with the slots, because a stone in a slot can't be merged: putting in one of
    // five equal stones leaves four, and the button turns gray.
    Window().SetMergeAvailable(HasRunesToMerge());
}

} // namespace meta
