#pragma once

#include "data/resources/ResourceType.h"
#include "engine/canvas/Label.h"
#include "ui/widgets/ImageWrapper.h"

namespace ui {

struct ResourceCardData {
    data::ResourceType ResourceType{};
    int Quantity = 0;
    bool ShouldShowQuantity = false;
};

/// An amount of a resource, drawn as a card.
class ResourceCard final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void Init(const ResourceCardData& data);

private:
    Ref<ImageWrapper> _icon;
    Ref<ImageWrapper> _frame;
    Ref<Label> _amountText;

    FIELDS(_icon, _frame, _amountText)
};

} // namespace ui
