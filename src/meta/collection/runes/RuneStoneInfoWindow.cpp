/*
 * Runs two windows: one describes a stone and lets the player equip or remove it, the other lists
 * the stones of all slots. For the first, Show picks a state, which decides the button and its
 * caption, and the window hands that state back on a click. OnActionClicked then changes the slot,
 * tells the calculator, saves, hides the window and runs the caller's callback.
 */
#include "meta/collection/runes/RuneStoneInfoWindow.h"

#include "meta/collection/runes/RuneStoneMergeCalculator.h"
#include "meta/collection/runes/RuneStoneUtils.h"
#include "services/progress/PlayerProgress.h"
#include "ui/widgets/ImageWrapper.h"
#include "ui/windows/WindowManager.h"

namespace meta {

using WindowState = RuneStoneInfoWindow::WindowState;

REGISTER_COMPONENT(RuneStoneInfoWindow)
REGISTER_COMPONENT(RuneStoneBuffsInfoWindow)

void RuneStoneInfoWindow::Init(IRuneStoneInfoEventReceiver& receiver) {
    _closeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    _fadeButton->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
    // Reads _state at the click, so the receiver gets the state of the latest Setup.
    _actionButton->SetClickAction([this, &receiver] { receiver.OnActionClicked(_state); });
}

void RuneStoneInfoWindow::Setup(const RuneSave& rune, const RuneSave* occupant, WindowState state) {
    _state = state;
    _title->Localize(fmt::format("#rune_stone_form_name_{0}", rune.FormId));
    _mainWidget->Setup(rune);
    _occupiedContainer->SetActive(occupant != nullptr);
    if (occupant)
        _occupiedWidget->Setup(*occupant);

    _conflictContainer->SetActive(state == WindowState::BuffConflict);
    // BareInfo and BuffConflict offer no action; the caption set below then stays hidden.
    _actionButton->SetActive(state == WindowState::CanClearSlot || state == WindowState::CanPlaceInSlot);
    if (state == WindowState::CanClearSlot)
        _actionButton->Localize("#rune_stone_action_clear");
    else
        _actionButton->Localize(occupant ? "#rune_stone_action_replace" : "#rune_stone_action_equip");
}

void RuneStoneInfoWindow::SetConflictForm(int formId) {
    _conflictForm->Load(RuneStoneUtils::GetMaskSpritePath(formId));
}

void RuneStoneInfoPresenter::Show(const RuneSave& runeSave, Action onRunesChanged) {
    _rune = runeSave;
    _onRunesChanged = std::move(onRunesChanged);
    // Must be chosen before the window is shown, because ChooseState asks which window is on top
    // and this one could then be the answer.
    const WindowState state = ChooseState();
    Launch(Window().Show());

    // A stone already in its slot would find itself as the occupant, so only candidates for the
    // slot look for one.
    const bool isCandidate = state == WindowState::CanPlaceInSlot || state == WindowState::BuffConflict;
    const RuneSave* occupant = isCandidate ? _saves.Progress().RuneStones.TryGetRuneInSlot(_rune.FormId) : nullptr;
    Window().Setup(_rune, occupant, state);
    if (const RuneSave* blocker = _runeStones.GetBuffConflictFormId(_rune.BuffIds))
        Window().SetConflictForm(blocker->FormId);
}

void RuneStoneInfoPresenter::OnActionClicked(WindowState state) {
    if (state != WindowState::CanClearSlot && state != WindowState::CanPlaceInSlot)
        return;

    services::RuneStoneSaveData& section = _saves.Progress().RuneStones;
    // Must run before the slot changes, while the lookup still finds the old stone. Replacing A
    // with B reports A as leaving and then B as entering; clearing A reports only A.
    if (const RuneSave* leaving = section.TryGetRuneInSlot(_rune.FormId))
        _calculator.InSlotRuneChanged(*leaving, false);
    if (state == WindowState::CanPlaceInSlot) {
        section.SetToSlot(_rune.FormId, _rune.Uid);
        _calculator.InSlotRuneChanged(_rune, true);
    } else {
        section.ClearSlot(_rune.FormId);
    }
    // Saves once, after the slot has its final content.
    _saves.SaveProgress(services::SaveReason::RuneStoneSlotChanged,
                        fmt::format("state: {0}, slot: {1} rune: {2}", state, _rune.FormId, _rune.Uid));

    Launch(Window().Hide());
    if (_onRunesChanged)
        _onRunesChanged();
}

WindowState RuneStoneInfoPresenter::ChooseState() const {
    // Slots can be changed only when this opens over the rune stones' window; elsewhere the stone
    // is just described.
    if (_windows.GetTopWindowName() != "RuneStonesWindow")
        return WindowState::BareInfo;
    if (_runeStones.IsRuneInSlot(_rune.Uid))
        return WindowState::CanClearSlot;
    // The stone's own presence in a slot was ruled out above, so a conflict here is with the
    // slots' present content.
    return _runeStones.HasBuffsConflictWithSlots(_rune) ? WindowState::BuffConflict : WindowState::CanPlaceInSlot;
}

void RuneStoneBuffsInfoWindow::Init(IRuneStoneBuffsInfoEventReceiver& receiver) {
    for (const auto& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

void RuneStoneBuffsInfoPresenter::Show(const std::vector<std::optional<RuneSave>>& runeSaves) {
    for (size_t i = 0; i < runeSaves.size(); ++i) {
        // Entry i fills widget i, so both lists must follow the same slot order; at throws if
        // there are more entries than widgets.
        RuneInfoWidget& widget = *Window().RuneInfoWidgets.at(i);
        if (const std::optional<RuneSave>& rune = runeSaves[i])
            widget.Setup(*rune);
        else
            widget.SetupEmpty("#empty_rune_text");
    }
    Launch(Window().Show());
}

} // namespace meta
