/*
 * Steps a chest window through its cards, either a single card or a stack. ShowCards puts up the
 * first card and launches the window's animation without waiting; later calls of ShowNext move on,
 * guided by _isShown for the single card and by _shownCardId and _state for the stack.
 */
#include "meta/progression/chests/ChestOpenAnimators.h"

namespace meta {

// Uses just the first entry; at(0) throws on an empty list.
void SingleCardAnimator::ShowCards(ChestTypes type, std::vector<ChestOpenData> dataList, bool isReopen) {
    _isShown = false;
    _currentData = std::move(dataList.at(0));
    _window->OpenFirstCard(type, *_currentData);
    _window->SetNewActive(_currentData->IsNew);
    _window->HideCountPimp();
    _window->SetSkipButtonActive(false);
    Launch(Appear(type, isReopen));
}

Task<> SingleCardAnimator::Appear(ChestTypes type, bool isReopen) {
    co_await (isReopen ? _window->Reopen(type) : _window->Show());
    _isShown = true;
}

void SingleCardAnimator::ShowNext() {
    // Acts only while the card is still appearing; afterwards there is nothing to cut short.
    if (_isShown)
        return;
    _window->PlayAnimation(ui::AnimatorWrapper::ShowAnimation, 1);
    _window->FinishCounting();
    _currentData.reset();
    _isShown = true;
}

// _shownCardId is one past the current card, so 1 means entry 0. The pointer holds until ShowCards
// replaces the list.
const ChestOpenData* MultipleCardsAnimator::CurrentData() const {
    return _shownCardId > 0 && _state != State::AllCardsShown ? &_dataList.at(_shownCardId - 1) : nullptr;
}

void MultipleCardsAnimator::ShowCards(ChestTypes type, std::vector<ChestOpenData> dataList, bool isReopen) {
    _dataList = std::move(dataList);
    _shownCardId = 0;
    _window->OpenFirstCard(type, TakeCard(State::FirstCard));
    _window->SetSkipButtonActive(true);
    Launch(isReopen ? _window->Reopen(type) : _window->Show());
}

// Three cards go first, next, last; the call after that shows them all together.
void MultipleCardsAnimator::ShowNext() {
    if (Remaining() == 0 || _state == State::AllCardsShowing)
        Skip();
    else if (Remaining() == 1)
        Launch(_window->OpenLastCard(TakeCard(State::LastCard)));
    else
        Launch(_window->OpenNextCard(TakeCard(State::NextCard)));
}

// The first call starts the final display; a second one during it marks it finished.
void MultipleCardsAnimator::Skip() {
    if (_state != State::AllCardsShowing) {
        Launch(ShowAllCards());
        return;
    }
    _window->PlayAnimation(ChestOpenWindow::ShowAllCardsAnimation, 1);
    _state = State::AllCardsShown;
}

const ChestOpenData& MultipleCardsAnimator::TakeCard(State state) {
    // Counted before Remaining() is read, so the number shown leaves out this card.
    const ChestOpenData& card = _dataList.at(_shownCardId++);
    _state = state;
    _window->SetNewActive(card.IsNew);
    if (Remaining() > 0)
        _window->SetPimpCount(Remaining());
    else
        _window->HideCountPimp();
    return card;
}

Task<> MultipleCardsAnimator::ShowAllCards() {
    _window->SetSkipButtonActive(false);
    _window->HideCountPimp();
    _window->SetNewActive(false);
    // Set before the wait, so that a Skip during the display takes its second branch.
    _state = State::AllCardsShowing;
    co_await _window->ShowAllCards(_dataList);
    _state = State::AllCardsShown;
}

} // namespace meta
