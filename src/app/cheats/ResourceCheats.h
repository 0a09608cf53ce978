/*
 * Declares the view with the resource dropdown and its buttons, and the presenter that acts on the
 * chosen type.
 */
#pragma once

#include "data/resources/ResourceType.h"
#include "engine/canvas/Dropdown.h"
#include "ui/buttons/ButtonListener.h"

namespace data {
class MaxResourceService;
class ResourceService;
} // namespace data

namespace app {

class ResourceCheatsView final : public Component {
public:
    Ref<ui::ButtonListener> AllMaxButton;
    Ref<Dropdown> DropDown;
    Ref<ui::ButtonListener> AddButton;
    Ref<ui::ButtonListener> SpendButton;

    FIELDS(AllMaxButton, DropDown, AddButton, SpendButton)
};

/// Multiplies or divides a resource by ten, or fills them all.
class ResourceCheatsPresenter final {
public:
    INJECT(ResourceCheatsPresenter(ResourceCheatsView& view, data::ResourceService& resources,
                                   data::MaxResourceService& maxResources));

private:
    // The amount FillAll brings a type to.
    int GetFullAmount(data::ResourceType type) const;
    void FillAll();
    void Add();
    void Spend();

    Ref<ResourceCheatsView> _view;
    data::ResourceService& _resources;
    // Supplies the maximum of a type, where there is one; fixed amounts stand in for the others.
    data::MaxResourceService& _maxResources;
};

} // namespace app
