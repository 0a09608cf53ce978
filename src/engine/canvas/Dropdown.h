#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"

namespace engine {

struct DropdownOption {
    std::string Text;
    Sprite Icon;
};

/// A choice among options. A tap opens `_list` over everything else, with a copy of `_item` for each option; that has a
/// label, and may have an image named "Icon". The next tap anywhere closes it.
class Dropdown final : public Component, public IPointerClickHandler {
public:
    static constexpr bool NeedsRect = true;

    const std::vector<DropdownOption>& Options() const { return _options; }
    /// Chooses the first without notifying.
    void SetOptions(std::vector<DropdownOption> options);

    int Value() const { return _value; }
    /// Clamps to the options, and raises `ValueChanged` if that is a change.
    void SetValue(int index);
    /// The chosen option's text; empty when there are no options.
    std::string Caption() const;
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    Event<int> ValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnAwake() override;
    void OnDisable() override { _popup->SetActive(false); }
    void Open();

    Ref<Label> _caption;
    OptionalRef<Image> _icon;
    Ref<SceneObject> _list;
    Ref<SceneObject> _item;
    bool _interactable = true;

    std::vector<DropdownOption> _options;
    int _value = 0;
    Ref<SceneObject> _popup;
    std::vector<Ref<SceneObject>> _rows;

    FIELDS(_caption, _icon, _list, _item, _interactable)
};

} // namespace engine
