/*
 * Fills a card with the preset's sprites for its resource type and with its quantity, whose text
 * is set even if the label is then hidden.
 */
#include "ui/widgets/ResourceCard.h"

#include "data/presets/SpritePreset.h"
#include "data/text/StringExtensions.h"

namespace ui {

REGISTER_COMPONENT(ResourceCard)

void ResourceCard::Init(const ResourceCardData& data) {
    const auto& visuals = data::ResourceCardPreset::Instance().GetData(data.ResourceType);
    _icon->SetSprite(visuals.Icon);
    _frame->SetSprite(visuals.Frame);
    _amountText->SetText(data::ToRewardQuantity(data.Quantity, true));
    _amountText->Object().SetActive(data.ShouldShowQuantity);
}

} // namespace ui
