/*
 * Passes the squad window's taps on to its receiver, which Init must set before the first tap or
 * focus, and moves the card list. The jump to the top and the smooth scroll to a card share one
 * tween.
 */
#include "meta/collection/squad/SquadWindow.h"

namespace meta {

REGISTER_COMPONENT(SquadTabGroup)
REGISTER_COMPONENT(SquadWindow)

void SquadWindow::Init(ISquadWindowEventReceiver& receiver) {
    _receiver = receiver;
    _closeButton->SetClickAction([this] { _receiver->OnCloseClicked(); });
    for (const auto& button : _backgroundButtons)
        button->SetClickAction([this] { _receiver->OnBackgroundClicked(); });
}

void SquadWindow::SetFoundCount(int owned, int total) {
    _foundText->SetText(fmt::format("Found: {0}/{1}", owned, total));
}

void SquadWindow::ScrollToTop() {
    // A tween still running would overwrite the zero offset on its next step.
    _scrolling.Kill();
    _scrollView->StopMovement();
    _scrollView->SetOffset(0);
}

void SquadWindow::RevealButtonsOf(const SceneObject& card) {
    constexpr float Seconds = 0.25f;
    const SceneObject& view = _scrollView->Object();
    // Positive when the card's lower reach passes the view's bottom edge: edge -300, middle -250
    // and reach 120 give -300 - (-370) = 70.
    const float overhang =
        view.LocalRect().Min.y - (view.InverseTransformPoint(card.Position()).y - _selectedCardReach);
    if (overhang <= 0)
        return;

    const float target = std::min(_scrollView->Offset() + overhang, _scrollView->MaxOffset());
    _scrolling.Kill();
    _scrolling = Tween::Value(*this, _scrollView->Offset(), target, Seconds,
                              [this](float offset) { _scrollView->SetOffset(offset); });
}

} // namespace meta
