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
    _scrollView->StopMovement();
    _scrollView->SetOffset(0);
}

} // namespace meta
