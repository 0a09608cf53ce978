/*
 * Declares the view of one quest card and the plain data with which it is filled. The data carries
 * finished texts and a state already worked out, so the view decides only how they look. A click
 * hands the shown state back to the card, together with the quest window.
 */
#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "ui/buttons/ButtonDefault.h"

namespace meta {

class QuestWindowPresenter;

/// `Complete` waits for its claim; `Done` has had it.
enum class QuestCardButtonState { Complete = 0, InProcess = 1, Done = 2 };
DESCRIBE_ENUM(QuestCardButtonState, Complete, InProcess, Done)

struct QuestCardViewData {
    std::string InfoText;
    Sprite Icon;
    // Not shown while the ad icon takes its place.
    std::string ButtonText;
    int Value = 0;
    int TargetValue = 0;
    QuestCardButtonState ButtonState{};
    // Chooses between the ad button and the ordinary one, whatever the button state.
    QuestCardButtonViewState ViewState{};
};

/// One quest in the quest window.
class QuestCardView final : public Component {
public:
    using ClickHandler = std::function<void(QuestCardButtonState, QuestWindowPresenter&)>;

    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/QuestCardView"};

    void Init(QuestWindowPresenter& questWindowPresenter, Action onAnyButtonClicked);
    void Setup(const QuestCardViewData& data, ClickHandler onClicked);

    // Parent of the reward items, which the card factory adds and later releases.
    Ref<SceneObject> RewardContainer;

private:
    void OnClicked() const;

    Ref<Label> _infoText;
    Ref<Label> _amountText;
    Ref<Image> _amountFill;
    Ref<Image> _icon;
    Ref<ui::ButtonDefault> _goToButton;
    Ref<ui::QuestAdButton> _adButton;
    // Needs a sprite for each state that Setup is given.
    OrderedMap<QuestCardButtonState, Sprite> _buttonSprites;
    Ref<SceneObject> _completedEffect;
    Ref<SceneObject> _doneEffect;

    Ref<QuestWindowPresenter> _questWindowPresenter;
    // Runs at a click on either button, before `_onClicked`.
    Action _onAnyButtonClicked;
    ClickHandler _onClicked;
    QuestCardButtonState _buttonState = QuestCardButtonState::Done;

    FIELDS(RewardContainer, _infoText, _amountText, _amountFill, _icon, _goToButton, _adButton, _buttonSprites,
           _completedEffect, _doneEffect)
};

} // namespace meta
