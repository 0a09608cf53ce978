/*
 * Provides passive views for an activity bar: a chest gets its state, click action and text in one
 * call and its hint rewards in another. It keeps the last state so that the presenter can read it
 * back when it gathers the chests to open.
 */
#pragma once

#include "engine/canvas/Slider.h"
#include "ui/buttons/ButtonDefault.h"
#include "ui/rewards/RewardItem.h"

namespace meta {

enum class ChestState { Closed = 0, ReadyToComplete = 1, Opened = 2 };

/// An activity chest on its bar.
class ChestView final : public Component {
public:
    static constexpr bool NeedsRect = true;

    void SetViewData(Action clickAction, ChestState chestState, const std::string& chestText);
    void SetupRewardsHint(const data::RewardList& rewards) const { ui::SetupRewardItems(_hintRewards, rewards); }
    ChestState State() const { return _chestState; }

    Ref<SceneObject> ChestHintGameObject;

private:
    Ref<SceneObject> _closedChest;
    Ref<SceneObject> _openedChest;
    Ref<SceneObject> _readyEffect;
    Ref<Animator> _animator;
    Ref<ui::ButtonDefault> _button;
    std::vector<Ref<ui::RewardItem>> _hintRewards;
    // Counts as closed until the first SetViewData.
    ChestState _chestState = ChestState::Closed;

    FIELDS(ChestHintGameObject, _closedChest, _openedChest, _readyEffect, _animator, _button, _hintRewards)
};

/// A stretch of an activity bar, and the chest at its end.
class QuestBarSector final : public Component {
public:
    static constexpr bool NeedsRect = true;

    Ref<engine::Slider> Slider;
    // The type is qualified because the member has the same name and hides it inside the class.
    Ref<meta::ChestView> ChestView;

    FIELDS(Slider, ChestView)
};

using QuestBarSectors = std::vector<Ref<QuestBarSector>>;

} // namespace meta
