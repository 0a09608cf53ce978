/*
 * Shows a unit as a card with a check mark, locks and an info panel, and keeps the open tab's
 * cards by unit id. Setup fills a card from its unit data and may run again on the same card.
 * ShowInfoPanel starts a tween that calls SetInfoPanelActive and SetInfoPanelProgress, which
 * raise, fade and scale the card.
 */
#include "meta/collection/squad/SquadCard.h"

#include "ui/windows/BaseWindow.h"

#include <algorithm>

namespace meta {

REGISTER_COMPONENT(SquadCardInfoButton)
REGISTER_COMPONENT(SquadCard)

void SquadCardInfoButton::SetState(State state) {
    _state = state;
    // The sprite map needs an entry for each state that is set, since at throws on a missing key.
    _button->Localize(fmt::format("#squad_card_button_{0}", state)).SetSprite(_backgrounds.at(state));
}

void SquadCardInfoButton::SetClickAction(std::function<void(SquadCardInfoButton&)> action) {
    // The button passes itself on, so the handler can read the state it has at the time of the
    // click.
    _button->SetClickAction([this, action = std::move(action)] { action(*this); });
}

void SquadCard::Setup(const UnitInfoData& unit, std::function<void(SquadCard&)> onClick,
                      const std::function<void(SquadCardInfoButton&)>& onInfoButtonClick) {
    Object().SetName(fmt::format("SquadCard_{0}_{1}", unit.UnitType, unit.Id));
    _card->Init(unit);
    _card->OverrideClickAction([this, onClick = std::move(onClick)] { onClick(*this); });
    _checkMark->SetActive(unit.State == State::InSlot);
    _lockFade->SetActive(!unit.IsOwned());
    _lock->SetActive(unit.State == State::NotAvailable);
    _firstButton->SetClickAction(onInfoButtonClick);
    _secondButton->SetClickAction(onInfoButtonClick);
    // Instant, because a refreshed card may still have its panel open and should not play the
    // closing animation.
    HideInfoPanel(true);
    SetHighlighted(false);
}

void SquadCard::ShowInfoPanel() {
    UpdateButtons(false);
    _infoPanelTweener.Show(_selectAnimationTime);
}

void SquadCard::UpdateButtons(bool isSlotSelecting) {
    using Button = SquadCardInfoButton::State;
    _firstButton->SetState(Button::Info);
    // A unit already in the squad shows InSquad whether or not a slot is being chosen.
    if (MyState() == State::InSlot)
        _secondButton->SetState(Button::InSquad);
    else
        _secondButton->SetState(isSlotSelecting ? Button::Cancel : Button::Select);
}

void SquadCard::SetInfoPanelActive(bool isActive) {
    _infoPanel->Object().SetActive(isActive);
    const auto* window = isActive ? Object().GetComponentInParent<ui::BaseWindow>() : nullptr;
    // An open card in a window of order 10 is drawn at 15, above its neighbours. A closed card, or
    // one outside a window, gives up its own sorting.
    _canvas->SetOverrideSorting(window != nullptr);
    _canvas->SetSortingOrder(window ? window->Order() + SelectedCanvasOrder : 0);
}

void SquadCard::SetInfoPanelProgress(float progress) {
    _infoPanel->SetAlpha(progress);
    _canvas->Object().SetLocalScale(Vector3(_scaleCurve.Evaluate(progress)));
}

void SquadCardContainer::SetCard(int id, SquadCard& card) {
    // A second card with the same id is not stored; the first stays and the error is logged.
    if (!_cards.TryAdd(id, card))
        Log::Error("Card already exists");
}

bool SquadCardContainer::HasAvailableCard() const {
    return std::ranges::any_of(SquadCards(),
                               [](const auto& card) { return card->MyState() == SquadCard::State::Available; });
}

void SquadCardContainer::HighlightAvailableCards(bool isActive) {
    for (const auto& [id, card] : _cards)
        card->SetHighlighted(isActive && card->MyState() == SquadCard::State::Available);
}

} // namespace meta
