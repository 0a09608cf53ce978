#pragma once

#include "data/localization/TextWrapper.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/buttons/ButtonListener.h"

namespace ui {

/// The standard button: a listener with a picture, a caption, an attention badge and a click sound.
class ButtonDefault : public Component {
public:
    static constexpr bool NeedsRect = true;

    ButtonDefault& SetClickAction(Action action);
    ButtonDefault& Localize(std::string key);
    ButtonDefault& SetSprite(Sprite sprite);
    ButtonDefault& SetPimpActive(bool isActive);
    /// Changes only the look: a locked button still runs its action.
    ButtonDefault& SetLocked(bool isLocked);
    void SetActive(bool isActive) { Object().SetActive(isActive); }

    data::TextWrapper& Text() const { return *_textWrapper; }
    ButtonListener& Listener() const { return *_button; }

private:
    Ref<ButtonListener> _button;
    OptionalRef<Image> _image;
    OptionalRef<SceneObject> _pimp;
    OptionalRef<data::TextWrapper> _textWrapper;

    FIELDS(_button, _image, _pimp, _textWrapper)
};

/// A button that may need an advert.
class QuestAdButton final : public ButtonDefault {
public:
    void SetAdIconActive(bool isActive) { AdIcon->Object().SetActive(isActive); }

    Ref<Image> AdIcon;

    FIELDS_WITH_BASE(ButtonDefault, AdIcon)
};

} // namespace ui
