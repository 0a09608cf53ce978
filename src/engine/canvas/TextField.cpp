/*
 * Edits a string from input events and mirrors it in a label. `Receive` acts only while the field
 * is focused, and passes edits through `SetText`, which updates the label and placeholder before
 * it raises the event. `OnUpdate` draws the caret or the selection from the resulting state.
 */
#include "engine/canvas/TextField.h"

#include "engine/canvas/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/input/LetterKeys.h"

namespace engine {
namespace {

constexpr float CaretWidth = 4;

std::string WithoutLastCharacter(std::string text) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // A UTF-8 character ends in its continuation bytes, so these go first and then the byte that
    // leads them: for C3 A9, A9 and then C3.
    while (!text.empty() && continuesCharacter(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

REGISTER_COMPONENT(TextField)

void TextField::OnAwake() {
    // Typed tags should appear as they were typed.
    _label->SetRichText(false);
    SetTextWithoutNotify(_value);
    _caret = SceneObject::Create("Caret", &_label->Object()).AddComponent<Image>();
    _caret->SetRaycastTarget(false);
    _caret->SetEnabled(false);
    // With its pivot on the right edge, the caret widens to the left, over the text.
    _caret->Object().SetLayout({.Pivot = {1, 0.5f}});
    Listen(Input::Received(), [this](const InputEvent& input) { Receive(input); });
}

void TextField::SetText(std::string text) {
    if (text == _value)
        return;
    SetTextWithoutNotify(text);
    ValueChanged.Invoke(text);
}

void TextField::SetTextWithoutNotify(std::string text) {
    _value = std::move(text);
    _label->SetText(_value);
    if (_placeholder)
        _placeholder->SetActive(_value.empty());
}

bool TextField::IsFocused() const {
    return _interactable && IsActiveAndEnabled() && EventSystem::Selected() == &Object();
}

void TextField::Receive(const InputEvent& input) {
    if (!IsFocused())
        return;
    if (input.What == InputEvent::Kind::Text) {
        if (_integer && input.Text.find_first_not_of("-0123456789") != std::string::npos)
            return;
        std::string text = (std::exchange(_isAllSelected, false) ? "" : _value) + input.Text;
        // The limit counts bytes, so a two-byte character uses two. Input that would exceed it is
        // refused whole.
        if (std::ssize(text) <= _maxLength)
            SetText(std::move(text));
    } else if (input.What == InputEvent::Kind::KeyDown && !IsLetterKey(input.PressedKey)) {
        // A letter's key leaves the selection for its text to replace.
        const bool wasAllSelected = std::exchange(_isAllSelected, false);
        if (input.PressedKey == Key::Backspace)
            SetText(wasAllSelected ? "" : WithoutLastCharacter(_value));
        else if (input.PressedKey == Key::Enter || input.PressedKey == Key::Escape)
            EventSystem::SetSelected(nullptr);
    }
}

/// The caret, widened, is also the mark of the selection.
void TextField::OnUpdate() {
    const bool marksText = _isAllSelected && !_value.empty();
    // The caret shows for 0.6 of each second, but a selection is marked steadily.
    _caret->SetEnabled(IsFocused() && (marksText || std::fmod(Time::UnscaledElapsed(), 1.0) < 0.6));
    if (!_caret->IsEnabled())
        return;
    const float marked = marksText ? std::min(_label->PreferredWidth(), _label->Object().Size().x) : 0;
    _caret->SetColor(_label->GetColor().WithAlpha(marksText ? 0.3f : 0.9f));
    _caret->Object().SetSizeDelta({marked + CaretWidth, _label->FontSize()});
    // The right edge lies one caret width past the text, so a plain caret begins where the text
    // ends, and a mark of 100 reaches back 100 from there.
    _caret->Object().SetLocalPosition(Vector3(_label->EndOfText() + Vector2(CaretWidth, 0), 0));
}

} // namespace engine
