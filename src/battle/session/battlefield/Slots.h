#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}

namespace ui {
class ButtonListener;
}

namespace battle {

/// A place on the castle where one unit stands.
class BaseSlot : public Component {
public:
    using ClickAction = std::function<void(BaseSlot&)>;

    int SlotId() const { return _slotId; }
    void SetSlotId(int id) { _slotId = id; }

    bool HasEntity() const { return bool(_entity); }
    /// The unit's object, or null.
    SceneObject* Entity() const { return _entity.Get(); }
    /// The unit's id in the collection.
    int EntityId() const { return _entityId; }
    void SetEntity(SceneObject* entity);
    void SetEntity(SceneObject* entity, int id);
    void ClearEntity() { SetEntity(nullptr, -1); }

    /// Replaces the earlier action.
    void SetClickAction(ClickAction action);

    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool isLocked);
    void SetLockedText(std::string text);
    void SetActive(bool isActive);
    void SetFloorActive(bool isActive) { _floor->SetActive(isActive); }
    bool IsInBattle() const { return _inBattle; }
    void SetInBattleState(bool inBattle);

private:
    /// After its unit, lock, visibility or battle state was set.
    virtual void OnStateChanged() {}

    Ref<ui::ButtonListener> _button;
    Ref<SceneObject> _lockedState;
    Ref<Label> _lockedText;
    Ref<SceneObject> _floor;
    Ref<SceneObject> _entity;
    int _slotId = 0;
    int _entityId = -1;
    bool _isLocked = false;
    bool _inBattle = false;

    FIELDS(_button, _lockedState, _lockedText, _floor)
};

/// Invites the player with a plus while it is open and empty in the menu.
class ChampionSlot final : public BaseSlot {
    void OnStateChanged() override;

    Ref<SceneObject> _plusFx;

    FIELDS_WITH_BASE(BaseSlot, _plusFx)
};

class TowerSlot final : public BaseSlot {};

class ArcherSlot final : public BaseSlot {
public:
    int ArcherLevel = 0;
    OptionalRef<SceneObject> Archer;

    FIELDS_WITH_BASE(BaseSlot, ArcherLevel, Archer)
};

} // namespace battle
