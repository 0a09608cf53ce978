/*
 * Applies button states to the look of scene objects and takes them back again. Broadcast walks
 * down from a root and hands an event to each element it reaches, which applies those of its data
 * entries that match. Targets are computed from a rest look captured once, not from the current
 * look, so repeated or interrupted changes do not add up. Scale, position and colour each have one
 * tween, while sprite and visibility switch at once.
 */
#include "ui/buttons/ChangeStateElement.h"

#include "engine/canvas/Image.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/ButtonListener.h"

namespace ui {

REGISTER_COMPONENT(ChangeStateElement)
REGISTER_COMPONENT(ChangeStateGroup)

void ChangeStateElement::ReceiveEvent(ChangeStateEvent event, bool state) {
    // An event can arrive before the rest look was captured. It must be captured before the first
    // change, or the changed look would be taken for the rest look.
    Init();
    for (const Data& data : DataList) {
        if (data.EventToReceive == event)
            Apply(data, state);
    }
}

void ChangeStateElement::RevertToDefault() {
    Init();
    // The captured data keeps the default change type, LocalScale, and the default duration of
    // 0.1, so only the scale animates back.
    Apply(*_defaultData, false);
}

void ChangeStateElement::Broadcast(const SceneObject& root, ChangeStateEvent event, bool state) {
    for (ChangeStateElement* element : root.GetComponents<ChangeStateElement>())
        element->ReceiveEvent(event, state);
    // Walks a copy of the child list, so that an element's reaction cannot disturb the loop. A
    // child with its own listener is skipped with everything below it, as it gets its states from
    // that listener. The root is not tested, since it is usually the button itself.
    for (const SceneObject* child : std::vector(root.Children())) {
        if (!child->GetComponent<ButtonListener>())
            Broadcast(*child, event, state);
    }
}

void ChangeStateElement::OnAwake() {
    if (_isInitOnAwake)
        Init();
}

void ChangeStateElement::Init() {
    if (_defaultData)
        return;
    const SceneObject& object = Object();
    const Graphic* graphic = object.GetComponent<Graphic>();
    const Image* image = object.GetComponent<Image>();
    _defaultData = Data{.Scale = object.LocalScale(),
                        .Position = object.IsRect() ? Vector3(object.AnchoredPosition(), 0) : object.LocalPosition(),
                        .ColorTint = 1,
                        .Color = graphic ? graphic->GetColor() : Color::White(),
                        .Sprite = image ? image->GetSprite() : Sprite(),
                        .IsActive = object.IsActiveSelf()};
}

void ChangeStateElement::Apply(const Data& data, bool state) {
    const Data& rest = *_defaultData;
    SceneObject& object = Object();
    switch (data.ChangeStateType) {
    case ChangeStateType::LocalScale:
        // With a rest scale of 2 and a factor of 0.95 the target is 1.9, and it stays 1.9 however
        // often the event repeats.
        Start(_scaling, tweens::Scale(object, state ? rest.Scale * data.Scale : rest.Scale, data.Duration),
              data.Duration);
        break;
    case ChangeStateType::LocalPosition: {
        const Vector3 position = state ? rest.Position + data.Position : rest.Position;
        Start(_moving,
              object.IsRect() ? tweens::MoveAnchored(object, position, data.Duration)
                              : tweens::MoveLocal(object, position, data.Duration),
              data.Duration);
        break;
    }
    // Tint and colour share one tween, so if both answer the same event, the later entry in the
    // list replaces the earlier.
    case ChangeStateType::ColorTint: ChangeColor(rest.Color * (state ? data.ColorTint : 1), data.Duration); break;
    case ChangeStateType::Color: ChangeColor(state ? data.Color : rest.Color, data.Duration); break;
    case ChangeStateType::Sprite:
        if (Image* image = object.GetComponent<Image>())
            image->SetSprite(state ? data.Sprite : rest.Sprite);
        break;
    case ChangeStateType::OnOff: object.SetActive(state ? data.IsActive : rest.IsActive); break;
    }
}

void ChangeStateElement::ChangeColor(Color color, float duration) {
    if (Graphic* graphic = Object().GetComponent<Graphic>()) {
        // Starts from the colour shown now, so reversing a fade halfway does not jump.
        const auto setColor = [graphic](Color value) { graphic->SetColor(value); };
        Start(_coloring, Tween::Value(*graphic, graphic->GetColor(), color, duration, setColor), duration);
    }
}

void ChangeStateElement::Start(Tween& running, const Tween& tween, float duration) {
    // The earlier tween must stop first, or both would write the same property.
    running.Kill();
    running = tween.SetUnscaled();
    // Without a duration the final look is applied within this call.
    if (duration <= 0)
        running.Complete();
}

void ChangeStateGroup::SetSelected(bool isSelected) {
    // Unlike the listener's pressed and hovered flags, this broadcasts even when the value stays
    // the same.
    _isSelected = isSelected;
    ChangeStateElement::Broadcast(Object(), ChangeStateEvent::ElementSelected, isSelected);
}

void ChangeStateGroup::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    ChangeStateElement::Broadcast(Object(), ChangeStateEvent::ElementLocked, isLocked);
}

} // namespace ui
