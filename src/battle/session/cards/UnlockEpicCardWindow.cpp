/*
 * Presents one epic card and turns the player's closing click into the end of the task that `Show`
 * returned.
 */
#include "battle/session/cards/UnlockEpicCardWindow.h"

#include "battle/session/cards/BattleCardItem.h"
#include "ui/buttons/ButtonDefault.h"

namespace battle {

REGISTER_COMPONENT(UnlockEpicCardWindow)

void UnlockEpicCardWindow::Init(IUnlockEpicCardWindowEventReceiver& receiver) {
    for (const Ref<ui::ButtonDefault>& button : _closeButtons)
        button->SetClickAction([&receiver] { receiver.OnCloseClicked(); });
}

Task<> UnlockEpicCardWindowPresenter::Show(BattleCard card) {
    constexpr int Total = IBattleCardEvolveService::TotalEvolveAmount;
    constexpr BattleCardEvolveData Evolved{
        .IsEvolvedCardPicked = true, .IsEpicCard = true, .CurrentAmount = Total, .TotalAmount = Total};

    // A completed source would end the wait at once, so this showing gets a fresh one before the
    // window appears.
    _closed = CompletionSource<>();
    Window().Card().Init(std::move(card), _texts, Evolved, false, {});
    Launch(Window().Show());
    return _closed.Wait();
}

void UnlockEpicCardWindowPresenter::OnCloseClicked() {
    Launch(Window().Hide());
    // `TrySetResult` lets a second click during the hiding pass without an error.
    _closed.TrySetResult();
}

} // namespace battle
