/*
 * Switches a chest between its closed, ready and opened looks and replaces its click action.
 */
#include "meta/progression/quests/ChestView.h"

namespace meta {

REGISTER_COMPONENT(ChestView)
REGISTER_COMPONENT(QuestBarSector)

void ChestView::SetViewData(Action clickAction, ChestState chestState, const std::string& chestText) {
    _chestState = chestState;
    _button->SetClickAction(std::move(clickAction));
    _button->Text().SetText(chestText);

    const bool isReady = chestState == ChestState::ReadyToComplete;
    _closedChest->SetActive(chestState != ChestState::Opened);
    _openedChest->SetActive(chestState == ChestState::Opened);
    _readyEffect->SetActive(isReady);
    const std::string_view animation = isReady ? "Shake" : "Idle";
    // A bar tween calls this repeatedly, and playing the same animation each time would keep
    // restarting it.
    if (_animator->CurrentState() != animation)
        _animator->Play(animation);
}

} // namespace meta
