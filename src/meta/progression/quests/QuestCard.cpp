/*
 * Ties a quest and its table row to what the player sees: summed progress, a button state, a text
 * and a claim. The factory makes the card first and takes its view from the prefab pools later.
 * Progress reaches the card when UpdateState is called, which redraws an attached view and then
 * raises the state event. Clicks come back through a handler that the view gets with each redraw,
 * and lead to a claim or to the GoTo of the conditions. Setup has to run before UpdateState, which
 * reads the quest.
 */
#include "meta/progression/quests/QuestCard.h"

#include "data/localization/LocalizationService.h"
#include "data/prefabs/PrefabFactory.h"
#include "data/rewards/RewardClaimer.h"
#include "framework/di/DiWrapper.h"
#include "services/audio/AudioPlayer.h"
#include "ui/fly/FlyIconService.h"
#include "ui/rewards/RewardItem.h"
#include "ui/widgets/SpriteLoader.h"

namespace meta {
namespace {

const char* ButtonTextKey(QuestCardButtonState state) {
    if (state == QuestCardButtonState::InProcess)
        return "#quest_button_goto";
    return state == QuestCardButtonState::Complete ? "#quest_button_complete" : "#quest_button_done";
}

} // namespace

// Leaves the button state alone, so a new card counts as Done until the first UpdateState works
// out the real state.
void QuestCard::Setup(std::shared_ptr<Quest> quest, const QuestData& questData) {
    _quest = std::move(quest);
    _questData = questData;
    _icon = ui::SpriteLoader::GetQuestsSprite(questData.Icon);
    _questInfoText = LocalizeInfoText();
    _value = SumValues();
    // Starts from zero so that another Setup doesn't add to the old target. Conditions with
    // targets 3 and 5 share one bar with a target of 8.
    _targetValue = 0;
    for (const QuestConditionData& condition : questData.ConditionsData.Conditions)
        _targetValue += condition.TargetValue;
}

// Draws at once from the stored values, so the view shows the card as of its last UpdateState.
void QuestCard::SetView(QuestCardView& questCardView, RewardItems rewardItems) {
    _view = questCardView;
    _rewardItems = std::move(rewardItems);
    RefreshView();
}

// Forgets the reward items too, since they are released along with the view and a later claim must
// not fly resources from them.
Ref<QuestCardView> QuestCard::ClearView() {
    _rewardItems.clear();
    return std::exchange(_view, nullptr);
}

void QuestCard::UpdateState() {
    const int value = SumValues();
    const bool hasValueChanged = std::exchange(_value, value) != value;
    // A claimed quest is done even if a change of the tables has since moved its target.
    QuestCardButtonState state = QuestCardButtonState::Done;
    if (!Completed())
        state = _value < _targetValue ? QuestCardButtonState::InProcess : QuestCardButtonState::Complete;
    // The new state is stored before the event goes out. A listener that calls UpdateState again
    // then finds nothing changed, which ends the recursion.
    const bool hasStateChanged = std::exchange(_buttonState, state) != state;

    // With a target of 10, going from 3 to 4 redraws the view but raises no event; going from 9 to
    // 10 does both.
    if (hasValueChanged || hasStateChanged)
        RefreshView();
    if (hasStateChanged)
        OnQuestButtonStateChanged.Invoke();
}

int QuestCard::SumValues() const {
    int64_t sum = 0;
    for (const auto& condition : _quest->Conditions())
        sum += condition->GetProgress().first;
    return static_cast<int>(sum);
}

std::string QuestCard::LocalizeInfoText() const {
    data::Replacers replacers;
    for (const std::string& name : _questData.InfoText.ValuesKeys) {
        const QuestConditionData* condition = _questData.ConditionsData.Find(name);
        if (!condition)
            Fail("The text of quest '{0}' names the condition '{1}', which it lacks", _questData.Name, name);
        // Placeholders follow the order of ValuesKeys, as the size is read before the entry is
        // added: targets 3 and 5 give %val0% = 3 and %val1% = 5.
        replacers.emplace_back(fmt::format("%val{0}%", replacers.size()), std::to_string(condition->TargetValue));
    }
    return _localization.LocalizeKey(_questData.InfoText.Key, replacers);
}

void QuestCard::RefreshView() {
    if (!_view)
        return;
    // The handler holds a bare pointer to this card, so the card has to live for as long as its
    // view can be clicked.
    _view->Setup({.InfoText = _questInfoText,
                  .Icon = _icon,
                  .ButtonText = _localization.LocalizeKey(ButtonTextKey(_buttonState)),
                  .Value = _value,
                  .TargetValue = _targetValue,
                  .ButtonState = _buttonState,
                  .ViewState = _questData.CardButtonViewState},
                 std::bind_front(&QuestCard::OnClicked, this));
}

void QuestCard::OnClicked(QuestCardButtonState buttonState, QuestWindowPresenter& questWindowPresenter) {
    if (buttonState == QuestCardButtonState::Complete) {
        Claim();
    } else if (buttonState == QuestCardButtonState::InProcess) {
        for (const auto& condition : _quest->Conditions())
            condition->GoTo(questWindowPresenter);
    }
}

// The quest is marked first, so that the closing UpdateState sees it as claimed and turns the
// button to Done, after which a click does nothing.
void QuestCard::Claim() {
    _quest->SetCompleted(true);
    for (const auto& reward : _rewardClaimer.ClaimOnly(_questData.Rewards, services::SaveReason::QuestCompleted)) {
        const auto* resource = reward.TryAs<data::ResourceReward>();
        // A reward that is no resource, or has no recorded item, is claimed without flying. That
        // is also the case for a card without a view.
        if (const Ref<SceneObject> item = resource ? _rewardItems.GetOr(resource->ResourceType) : nullptr)
            _flyIcons.AppearAndFlyTo(reward, item->Position());
    }
    services::AudioPlayer::Play("DailyQuestComplete");
    UpdateState();
}

std::shared_ptr<QuestCard> QuestCardFactory::CreateCard(std::shared_ptr<Quest> quest) {
    // The row is looked up before the move below, which leaves `quest` empty. The card keeps its
    // own copy of the row.
    const QuestData& row = _quests[quest->Id()];
    auto card = DiWrapper::Create<QuestCard>();
    card->Setup(std::move(quest), row);
    return card;
}

void QuestCardFactory::CreateCardView(QuestCard& card, Action onAnyButtonClicked, SceneObject& parent,
                                      QuestWindowPresenter& questWindowPresenter) {
    using data::ResourceType;

    auto& view = _prefabs.Get<QuestCardView>(&parent);
    view.Object().SetName("Quest_" + card.Data().Name);
    view.Init(questWindowPresenter, std::move(onAnyButtonClicked));

    QuestCard::RewardItems items;
    for (const data::RewardData& reward : card.Data().Rewards) {
        const auto* resource = reward.TryAs<data::ResourceReward>();
        // The weekly points always come with the daily ones, whose item stands for both.
        if (resource && resource->ResourceType == ResourceType::WeeklyActivityPoint)
            continue;
        auto& item = _prefabs.Get<ui::ClaimRewardItem>(view.RewardContainer.Get());
        item.Init(reward);
        if (!resource)
            continue;
        // Recorded by resource type, as that is how Claim finds the place to fly from; other
        // rewards are only shown.
        items.Set(resource->ResourceType, item.Object());
        if (resource->ResourceType == ResourceType::DailyActivityPoint)
            items.Set(ResourceType::WeeklyActivityPoint, item.Object());
    }
    card.SetView(view, std::move(items));
}

void QuestCardFactory::ReleaseCardView(Ref<QuestCardView> questCardView) {
    if (!questCardView)
        return;
    // The items go back before the card that holds them. Left inside, they would turn up again
    // beside the new rewards when the pooled card is reused.
    for (auto* item : questCardView->RewardContainer->GetComponentsInChildren<ui::ClaimRewardItem>(true))
        _prefabs.Release(*item);
    _prefabs.Release(*questCardView);
}

} // namespace meta
