#pragma once

#include "meta/progression/quests/QuestCard.h"

namespace meta {

/// The cards of the day's quests. They exist from start-up; their views, once the quest window has been loaded.
class QuestCardCollectionPresenter final : public IDisposable {
public:
    INJECT(QuestCardCollectionPresenter(IQuestCardFactory& cardFactory)) : _cardFactory(cardFactory) {}

    bool HasReadyToCompleteTask() const;

    void Initialize(const LiveQuests& quests) { UpdateCards(quests); }
    /// Replaces every card.
    void UpdateCards(const LiveQuests& quests);
    void SetupCardsView(SceneObject& cardContainer, QuestWindowPresenter& questWindowPresenter,
                        Action onAnyButtonClicked);
    void UpdateCardsState();
    /// The quests nearest to their target go to the top, and the claimed ones to the bottom.
    void SortCardsView();
    void ClearCards();
    void Dispose() override { ClearCards(); }

private:
    void UpdateCardsView();

    IQuestCardFactory& _cardFactory;
    /// From the bottom of the window to its top.
    std::vector<std::shared_ptr<QuestCard>> _cards;
    std::vector<Subscription> _stateChanges;
    Ref<SceneObject> _cardContainer;
    Ref<QuestWindowPresenter> _questWindowPresenter;
    Action _onAnyButtonClicked;
};

} // namespace meta
