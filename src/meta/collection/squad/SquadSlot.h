#pragma once

#include "meta/collection/units/UnitInfoData.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/ImageWrapper.h"

namespace meta {

/// One place in the squad: locked, empty or holding a unit.
class SquadSlot final : public Component {
public:
    enum class State { Locked = 0, Empty = 1, Occupied = 2 };

    static constexpr bool NeedsRect = true;
    /// A rarity's frame is the picture of this path followed by its pattern.
    static constexpr const char* FramesFolder = "Frames/Squares/frame_square_";

    void Init(int slotId, std::function<void(SquadSlot&)> onClick);
    void ShowLocked(std::string unlockText);
    void ShowEmpty();
    void ShowUnit(const UnitInfoData& unit);
    void SetHighlighted(bool isOn) { _animator->PlayAnimation(isOn ? "Select" : "Idle"); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

    int SlotId() const { return _slotId; }
    /// Only while it is occupied.
    int EntityId() const { return _entityId; }
    State MyState() const { return _state; }

private:
    void SetState(State state, const std::string& framePattern);

    Ref<ui::ImageWrapper> _portrait;
    Ref<ui::ImageWrapper> _frame;
    Ref<ui::AnimatorWrapper> _animator;
    Ref<ui::ButtonDefault> _button;
    Ref<Label> _unlockText;
    std::map<State, Ref<SceneObject>> _containers;
    int _slotId = 0;
    int _entityId = 0;
    State _state = State::Locked;

    FIELDS(_portrait, _frame, _animator, _button, _unlockText, _containers)
};

DESCRIBE_ENUM(SquadSlot::State, Locked, Empty, Occupied)

} // namespace meta
