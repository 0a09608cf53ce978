/*
 * Shows a squad place in one of three states. The Show methods go through SetState, which loads
 * the frame and switches the containers, and then fill in what belongs to that state.
 */
#include "meta/collection/squad/SquadSlot.h"

namespace meta {

REGISTER_COMPONENT(SquadSlot)

void SquadSlot::Init(int slotId, std::function<void(SquadSlot&)> onClick) {
    _slotId = slotId;
    _button->SetClickAction([this, onClick = std::move(onClick)] { onClick(*this); });
    SetHighlighted(false);
}

void SquadSlot::ShowLocked(std::string unlockText) {
    SetState(State::Locked, "grey");
    _unlockText->SetText(std::move(unlockText));
}

void SquadSlot::ShowEmpty() {
    SetState(State::Empty, "common");
}

void SquadSlot::ShowUnit(const UnitInfoData& unit) {
    SetState(State::Occupied, unit.FramePattern);
    _portrait->Load(unit.PortraitPath);
    // Set here alone, so a slot emptied later keeps the old id; check MyState before using it.
    _entityId = unit.Id;
}

void SquadSlot::SetState(State state, const std::string& framePattern) {
    _state = state;
    _frame->Load(FramesFolder + framePattern);
    // Just the container of the new state stays active, which also hides what the previous state
    // showed.
    for (const auto& [containerState, container] : _containers)
        container->SetActive(containerState == state);
}

} // namespace meta
