#pragma once

#include "meta/progression/quests/Quest.h"
#include "meta/progression/quests/QuestCardView.h"

namespace data {
class IPrefabFactory;
class LocalizationService;
class RewardClaimer;
} // namespace data

namespace ui {
class FlyIconService;
}

namespace meta {

/// A quest as the player meets it: its summed progress, its button and its claim. It works with or without a view.
class QuestCard final {
public:
    /// The reward items from which claimed resources fly.
    using RewardItems = OrderedMap<data::ResourceType, Ref<SceneObject>>;

    INJECT(QuestCard(data::LocalizationService& localization, ui::FlyIconService& flyIcons,
                     data::RewardClaimer& rewardClaimer))
        : _localization(localization), _flyIcons(flyIcons), _rewardClaimer(rewardClaimer) {}

    void Setup(std::shared_ptr<Quest> quest, const QuestData& questData);
    void SetView(QuestCardView& questCardView, RewardItems rewardItems);
    /// Returns the view that it had, if any.
    Ref<QuestCardView> ClearView();
    void UpdateState();

    int QuestId() const { return _questData.Id; }
    const QuestData& Data() const { return _questData; }
    const Ref<QuestCardView>& View() const { return _view; }
    int Value() const { return _value; }
    int TargetValue() const { return _targetValue; }
    QuestCardButtonState ButtonState() const { return _buttonState; }
    const std::string& QuestInfoText() const { return _questInfoText; }
    bool Completed() const { return _quest->Completed(); }

    Event<> OnQuestButtonStateChanged;

private:
    int SumValues() const;
    std::string LocalizeInfoText() const;
    void RefreshView();
    void OnClicked(QuestCardButtonState buttonState, QuestWindowPresenter& questWindowPresenter);
    void Claim();

    data::LocalizationService& _localization;
    ui::FlyIconService& _flyIcons;
    data::RewardClaimer& _rewardClaimer;
    std::shared_ptr<Quest> _quest;
    QuestData _questData;
    Sprite _icon;
    std::string _questInfoText;
    int _value = 0;
    int _targetValue = 0;
    QuestCardButtonState _buttonState = QuestCardButtonState::Done;
    Ref<QuestCardView> _view;
    RewardItems _rewardItems;
};

class IQuestCardFactory {
public:
    virtual ~IQuestCardFactory() = default;

    virtual std::shared_ptr<QuestCard> CreateCard(std::shared_ptr<Quest> quest) = 0;
    virtual void CreateCardView(QuestCard& card, Action onAnyButtonClicked, SceneObject& parent,
                                QuestWindowPresenter& questWindowPresenter) = 0;
    /// Does nothing for no view.
    virtual void ReleaseCardView(Ref<QuestCardView> questCardView) = 0;
};

/// Makes quest cards, and keeps their views and reward items in the pools.
class QuestCardFactory final : public IQuestCardFactory {
public:
    INJECT(QuestCardFactory(QuestsConfig& quests, data::IPrefabFactory& prefabs))
        : _quests(quests), _prefabs(prefabs) {}

    std::shared_ptr<QuestCard> CreateCard(std::shared_ptr<Quest> quest) override;
    void CreateCardView(QuestCard& card, Action onAnyButtonClicked, SceneObject& parent,
                        QuestWindowPresenter& questWindowPresenter) override;
    void ReleaseCardView(Ref<QuestCardView> questCardView) override;

private:
    QuestsConfig& _quests;
    data::IPrefabFactory& _prefabs;
};

} // namespace meta
