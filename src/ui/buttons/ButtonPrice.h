/*
 * Adds a price to the standard button, given either as plain text for a label or as price data for
 * a widget; neither overload updates the other's display.
 */
#pragma once

#include "ui/buttons/ButtonDefault.h"
#include "ui/widgets/PriceWidget.h"

namespace ui {

/// A button that shows what it costs.
class ButtonPrice final : public ButtonDefault {
public:
    ButtonPrice& SetPrice(std::string text);
    ButtonPrice& SetPrice(const data::PriceData& price);
    PriceWidget& Price() const { return *_priceWidget; }

private:
    Ref<Label> _priceText;
    Ref<PriceWidget> _priceWidget;

    FIELDS_WITH_BASE(ButtonDefault, _priceText, _priceWidget)
};

} // namespace ui
