#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/tween/Curve.h"
#include "meta/collection/units/UnitInfoCard.h"
#include "ui/animation/AnimatorWrapper.h"
#include "ui/animation/TweenUtils.h"

namespace meta {

/// One of the two buttons under a selected card.
class SquadCardInfoButton final : public Component {
public:
    enum class State { Info = 0, Select = 1, Cancel = 2, InSquad = 3 };

    static constexpr bool NeedsRect = true;

    State MyState() const { return _state; }
    void SetState(State state);
    void SetClickAction(std::function<void(SquadCardInfoButton&)> action);

private:
    Ref<ui::ButtonDefault> _button;
    std::map<State, Sprite> _backgrounds;
    State _state = State::Info;

    FIELDS(_button, _backgrounds)
};

DESCRIBE_ENUM(SquadCardInfoButton::State, Info, Select, Cancel, InSquad)

/// A unit's card in the squad window. When selected, it grows over its neighbours and shows its buttons.
class SquadCard final : public Component {
public:
    using State = SquadCardState;

    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/SquadCard"};
    /// Above its window's order.
    static constexpr int SelectedCanvasOrder = 5;

    /// Closes the info panel.
    void Setup(const UnitInfoData& unit, std::function<void(SquadCard&)> onClick,
               const std::function<void(SquadCardInfoButton&)>& onInfoButtonClick);
    const UnitInfoData& Data() const { return _card->Data(); }
    State MyState() const { return Data().State; }

    void ShowInfoPanel();
    void HideInfoPanel(bool isInstant = false) { _infoPanelTweener.Hide(_selectAnimationTime, isInstant); }
    /// While a slot is being chosen for the card, its second button cancels that.
    void UpdateButtons(bool isSlotSelecting);
    void SetHighlighted(bool isOn) { _animator->PlayAnimation(isOn ? "Select" : "Idle"); }

private:
    void SetInfoPanelActive(bool isActive);
    void SetInfoPanelProgress(float progress);

    Ref<UnitInfoCard> _card;
    Ref<SceneObject> _checkMark;
    Ref<SceneObject> _lockFade;
    Ref<SceneObject> _lock;
    Ref<CanvasGroup> _infoPanel;
    Ref<SquadCardInfoButton> _firstButton;
    Ref<SquadCardInfoButton> _secondButton;
    Ref<Canvas> _canvas;
    Ref<ui::AnimatorWrapper> _animator;
    float _selectAnimationTime = 0.3f;
    Curve _scaleCurve = Curve::EaseInOut(0, 1, 1, 1.2f);
    ui::InterruptibleTweener _infoPanelTweener{[this](bool isActive) { SetInfoPanelActive(isActive); },
                                               [this](float progress) { SetInfoPanelProgress(progress); }};

    FIELDS(_card, _checkMark, _lockFade, _lock, _infoPanel, _firstButton, _secondButton, _canvas, _animator,
           _selectAnimationTime, _scaleCurve)
};

/// The cards of the open tab, by unit id.
class SquadCardContainer {
public:
    /// Null when there is none.
    SquadCard* GetCard(int id) const { return _cards.GetOr(id).Get(); }
    std::vector<Ref<SquadCard>> SquadCards() const { return _cards.Values(); }
    void SetCard(int id, SquadCard& card);
    void Clear() { _cards.clear(); }

    /// Whether some owned unit is not in the squad.
    bool HasAvailableCard() const;
    void HighlightAvailableCards(bool isActive);

private:
    OrderedMap<int, Ref<SquadCard>> _cards;
};

} // namespace meta
