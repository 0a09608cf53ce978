/*
 * Keeps the list in a popup canvas of its own and fills it with fresh copies of the item each time
 * it opens. Clicks on the dropdown, on the list and on the area around it arrive in
 * OnPointerClick, which opens a closed popup, or closes an open one and chooses the row under the
 * pointer.
 */
#include "engine/canvas/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr int PopupOrder = 30000;

void Show(const DropdownOption& option, Label& label, Image* icon) {
    label.SetText(option.Text);
    if (icon)
        icon->SetSprite(option.Icon);
}

} // namespace

REGISTER_COMPONENT(Dropdown)

void Dropdown::OnAwake() {
    _popup = SceneObject::Create("Popup", &Object());
    _popup->SetActive(false);
    auto& canvas = _popup->AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(PopupOrder);

    // Taps on it, and on the list, reach this component because both are its descendants.
    SceneObject& blocker = SceneObject::Create("Blocker", _popup.Get());
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.SetSizeDelta(Screen::DesignSize * 4.0f);

    // The item is only a template, so it stays inactive and Open activates each copy.
    _item->SetActive(false);
    _list->SetParent(_popup.Get(), false);
    _list->SetActive(true);
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    _value = 0;
    Show(_options.empty() ? DropdownOption() : _options.front(), *_caption, _icon.Get());
}

void Dropdown::SetValue(int index) {
    if (_options.empty())
        return;
    index = math::Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    Show(_options[static_cast<size_t>(index)], *_caption, _icon.Get());
    // The value is stored before the event is raised, so a handler that reads it sees the new one.
    if (std::exchange(_value, index) != index)
        ValueChanged.Invoke(index);
}

std::string Dropdown::Caption() const {
    return _options.empty() ? std::string() : _options.at(static_cast<size_t>(_value)).Text;
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (event.Button != PointerButton::Left)
        return;
    if (!_popup->IsActiveSelf()) {
        if (_interactable)
            Open();
        return;
    }
    // Closing comes before the choice, so a ValueChanged handler finds the popup already closed.
    _popup->SetActive(false);
    const auto row = std::ranges::find_if(
        _rows, [&](const Ref<SceneObject>& each) { return RectContainsScreenPoint(*each, event.Position); });
    // A row scrolled out of a clipped list can still have its rectangle under the pointer, so the
    // object hit must belong to the list too.
    if (row != _rows.end() && event.Target && event.Target->IsChildOf(*_list))
        SetValue(static_cast<int>(row - _rows.begin()));
}

void Dropdown::Open() {
    for (const Ref<SceneObject>& row : std::exchange(_rows, {}))
        row->Destroy();
    // Rows are made in the order of the options, because a click takes the row's index as the
    // option's.
    for (const DropdownOption& option : _options) {
        SceneObject& row = *_rows.emplace_back(_item->Clone(_item->Parent()));
        row.SetActive(true);
        auto* label = row.GetComponentInChildren<Label>();
        if (!label)
            Fail("'{0}' has no label", _item->Path());
        const SceneObject* icon = row.FindDescendant("Icon");
        Show(option, *label, icon ? icon->GetComponent<Image>() : nullptr);
    }
    _popup->SetActive(true);
}

} // namespace engine
