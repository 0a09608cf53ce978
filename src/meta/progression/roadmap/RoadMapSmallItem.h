#pragma once

#include "meta/progression/roadmap/CoreRoadmapPresenter.h"
#include "meta/progression/roadmap/RoadMapBigItem.h"

namespace meta {

/// A step of a road map in one line: its rewards and its button, with no announcements.
class RoadMapSmallItem final : public Component, public IRoadmapItem {
public:
    static constexpr bool NeedsRect = true;

    void Setup(const RoadmapItemModel& model);

    ui::RewardState State() const override { return _state; }
    SceneObject& Transform() const override { return Object(); }
    void SetState(ui::RewardState state) override;

private:
    Ref<ui::ButtonListener> _claimButton;
    Ref<RoadMapStepProgress> _stepProgress;
    std::vector<Ref<ui::RewardItem>> _rewardItems;
    Ref<SceneObject> _readyGlow;
    Ref<SceneObject> _claimedFade;
    ui::RewardState _state = ui::RewardState::Locked;

    FIELDS(_claimButton, _stepProgress, _rewardItems, _readyGlow, _claimedFade)
};

} // namespace meta
