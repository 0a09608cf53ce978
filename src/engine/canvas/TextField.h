#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {

/// One line of typed text, shown in a label. A tap selects all of it, so typing then replaces it.
class TextField final : public Component, public IPointerClickHandler {
public:
    static constexpr bool NeedsRect = true;

    const std::string& Text() const { return _value; }
    /// Raises `ValueChanged` if that is a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    void SetTextColor(Color color) { _label->SetColor(color); }
    bool IsFocused() const;
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    Event<const std::string&> ValueChanged;

    void OnPointerClick(const PointerEvent&) override { _isAllSelected = true; }

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Receive(const InputEvent& input);

    Ref<Label> _label;
    /// Shown while the text is empty.
    OptionalRef<SceneObject> _placeholder;
    std::string _value;
    /// Takes only digits and the minus sign.
    bool _integer = false;
    /// In bytes.
    int _maxLength = 64;
    bool _interactable = true;

    Ref<Image> _caret;
    bool _isAllSelected = false;

    FIELDS(_label, _placeholder, _value, _integer, _maxLength, _interactable)
};

} // namespace engine
