/*
 * Keeps one card for each quest of the day and orders their views in the window. Cards and window
 * can arrive in either order: UpdateCards and SetupCardsView both end in UpdateCardsView, which
 * waits until it has the window and its container. From then on, a card that changes its button
 * state has the whole list sorted again.
 */
#include "meta/progression/quests/QuestCardCollectionPresenter.h"

#include "meta/progression/quests/QuestWindowPresenter.h"

namespace meta {

// Goes by the states stored at the last update, so progress made since then doesn't count yet.
bool QuestCardCollectionPresenter::HasReadyToCompleteTask() const {
    return std::ranges::any_of(_cards,
                               [](const auto& card) { return card->ButtonState() == QuestCardButtonState::Complete; });
}

void QuestCardCollectionPresenter::UpdateCards(const LiveQuests& quests) {
    ClearCards();
    for (const auto& quest : quests) {
        const auto& card = _cards.emplace_back(_cardFactory.CreateCard(quest));
        _stateChanges.push_back(card->OnQuestButtonStateChanged.Subscribe([this] { SortCardsView(); }));
    }
    UpdateCardsView();
}

void QuestCardCollectionPresenter::SetupCardsView(SceneObject& cardContainer,
                                                  QuestWindowPresenter& questWindowPresenter,
                                                  Action onAnyButtonClicked) {
    _cardContainer = cardContainer;
    _questWindowPresenter = questWindowPresenter;
    _onAnyButtonClicked = std::move(onAnyButtonClicked);
    UpdateCardsView();
}

void QuestCardCollectionPresenter::UpdateCardsView() {
    if (!_questWindowPresenter || !_cardContainer)
        return;
    for (const auto& card : _cards)
        _cardFactory.CreateCardView(*card, _onAnyButtonClicked, *_cardContainer, *_questWindowPresenter);
    SortCardsView();
}

void QuestCardCollectionPresenter::UpdateCardsState() {
    // A copy, since a card that changes its state has the list sorted.
    for (const auto& card : std::vector(_cards))
        card->UpdateState();
}

void QuestCardCollectionPresenter::SortCardsView() {
    UpdateCardsState();
    // Sorts from bottom to top, with false before true: a claimed quest, then 2/10 (0.2), then 5/5
    // (1.0). Equal cards keep their order, and a target of 0 is divided as 1.
    std::ranges::stable_sort(_cards, {}, [](const auto& card) {
        const float share = static_cast<float>(card->Value()) / static_cast<float>(std::max(card->TargetValue(), 1));
        return std::pair(!card->Completed(), share);
    });
    // Each card is moved to the front in turn, so the last one in the list ends up on top.
    for (const auto& card : _cards) {
        if (card->View())
            card->View()->Object().SetAsFirstSibling();
    }
}

void QuestCardCollectionPresenter::ClearCards() {
    // Subscriptions go first, so that no card can start a sort while the list is taken apart.
    _stateChanges.clear();
    for (const auto& card : std::exchange(_cards, {}))
        _cardFactory.ReleaseCardView(card->ClearView());
}

} // namespace meta
