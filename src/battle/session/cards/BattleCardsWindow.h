/*
 * Declares the passive side of the card offer: the window shows what it is given and reports the
 * reroll click through an interface, while clicks on the cards go by callbacks set on the items.
 */
#pragma once

#include "ui/windows/BaseWindow.h"

namespace data {
struct PriceData;
}
namespace ui {
class ButtonPrice;
}

namespace battle {

class BattleCardItem;
class ElementView;
struct SynergyCounterData;

class IBattleCardsWindowEventReceiver {
public:
    virtual ~IBattleCardsWindowEventReceiver() = default;
    // The window does not check the state of the offer; the receiver decides whether the click
    // counts.
    virtual void OnRerollClicked() = 0;
};

/// The offer of battle cards.
class BattleCardsWindow final : public ui::BaseWindow {
public:
    void Init(IBattleCardsWindowEventReceiver& receiver);
    void SetElementView(const std::vector<SynergyCounterData>& counters);
    void SetRerollButtonData(bool isActive, bool isLocked, const data::PriceData& price);
    void SetResourceBarsActive(bool isActive) { _resourceBarsContainer->SetActive(isActive); }

    std::string ShowSound() const override { return "BattleCardsWindowShow"; }

    /// An offer has as many places as there are items here.
    std::vector<Ref<BattleCardItem>> Cards;

private:
    Ref<ui::ButtonPrice> _rerollButton;
    Ref<SceneObject> _resourceBarsContainer;
    Ref<ElementView> _elementView;

    FIELDS_WITH_BASE(BaseWindow, Cards, _rerollButton, _resourceBarsContainer, _elementView)
};

} // namespace battle
