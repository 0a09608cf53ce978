#pragma once

#include "engine/assets/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace ui {

enum class ChangeStateEvent { ButtonPressed = 0, MouseOver = 1, ElementSelected = 2, ElementLocked = 3 };
DESCRIBE_ENUM(ChangeStateEvent, ButtonPressed, MouseOver, ElementSelected, ElementLocked)

enum class ChangeStateType { LocalScale = 0, LocalPosition = 1, ColorTint = 2, Color = 3, Sprite = 4, OnOff = 5 };
DESCRIBE_ENUM(ChangeStateType, LocalScale, LocalPosition, ColorTint, Color, Sprite, OnOff)

/// Changes the look of one part of a button while the button is pressed, hovered, selected or locked.
class ChangeStateElement : public Component {
public:
    struct Data {
        ChangeStateEvent EventToReceive = ChangeStateEvent::ButtonPressed;
        ui::ChangeStateType ChangeStateType = ui::ChangeStateType::LocalScale;
        /// A factor on the rest scale.
        Vector3 Scale{0.95f};
        /// An offset from the rest position.
        Vector3 Position{0, 1, 0};
        /// A factor on all four channels of the rest colour.
        float ColorTint = 0.95f;
        engine::Color Color;
        engine::Sprite Sprite;
        bool IsActive = false;
        /// In real time, so that buttons respond while a battle stands still.
        float Duration = 0.1f;

        FIELDS(EventToReceive, ChangeStateType, Scale, Position, ColorTint, Color, Sprite, IsActive, Duration)
    };

    virtual void ReceiveEvent(ChangeStateEvent event, bool state);
    /// Goes back to the rest scale.
    void RevertToDefault();

    /// Sends the event to the elements on and below `root`, except those of a button inside it.
    static void Broadcast(const SceneObject& root, ChangeStateEvent event, bool state);

    std::vector<Data> DataList{Data()};

private:
    void OnAwake() override;
    void Init();
    void Apply(const Data& data, bool state);
    void ChangeColor(Color color, float duration);
    void Start(Tween& running, const Tween& tween, float duration);

    bool _isInitOnAwake = true;
    /// The rest look, captured once.
    std::optional<Data> _defaultData;
    Tween _scaling;
    Tween _moving;
    Tween _coloring;

    FIELDS(_isInitOnAwake, DataList)
};

/// Shows the elements on and below its object as selected or locked, without being a button.
class ChangeStateGroup final : public Component {
public:
    bool IsSelected() const { return _isSelected; }
    bool IsLocked() const { return _isLocked; }
    void SetSelected(bool isSelected);
    void SetLocked(bool isLocked);

private:
    bool _isSelected = false;
    bool _isLocked = false;
};

} // namespace ui
