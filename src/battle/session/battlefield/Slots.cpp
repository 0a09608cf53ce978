/*
 * Holds the state of the castle's slots. Setters that affect the look store their value first and
 * then call OnStateChanged, where a derived slot can refresh itself from the whole state.
 */
#include "battle/session/battlefield/Slots.h"

#include "engine/canvas/Label.h"
#include "ui/buttons/ButtonListener.h"

namespace battle {

REGISTER_COMPONENT(ChampionSlot)
REGISTER_COMPONENT(TowerSlot)
REGISTER_COMPONENT(ArcherSlot)

void BaseSlot::SetEntity(SceneObject* entity) {
    _entity = entity;
    OnStateChanged();
}

void BaseSlot::SetEntity(SceneObject* entity, int id) {
    // Set before the entity, so that OnStateChanged already sees the id that belongs to it. The
    // overload without an id keeps the old one.
    _entityId = id;
    SetEntity(entity);
}

void BaseSlot::SetClickAction(ClickAction action) {
    _button->SetClickAction([this, action = std::move(action)] { action(*this); });
}

void BaseSlot::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    _lockedState->SetActive(isLocked);
    OnStateChanged();
}

void BaseSlot::SetLockedText(std::string text) {
    _lockedText->SetText(std::move(text));
}

void BaseSlot::SetActive(bool isActive) {
    Object().SetActive(isActive);
    OnStateChanged();
}

void BaseSlot::SetInBattleState(bool inBattle) {
    _inBattle = inBattle;
    OnStateChanged();
}

void ChampionSlot::OnStateChanged() {
    // Worked out afresh from all three conditions, so the setters can be called in any order.
    _plusFx->SetActive(!HasEntity() && !IsLocked() && !IsInBattle());
}

} // namespace battle
