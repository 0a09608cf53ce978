/*
 * Fills a one-line step from the same model as the big row, ignoring its VisualData, and remembers
 * the state so that it can be asked for through IRoadmapItem.
 */
#include "meta/progression/roadmap/RoadMapSmallItem.h"

namespace meta {

REGISTER_COMPONENT(RoadMapSmallItem)

void RoadMapSmallItem::Setup(const RoadmapItemModel& model) {
    model.FillBar(*_stepProgress);
    ui::SetupRewardItems(_rewardItems, model.Rewards);
    _claimButton->SetClickAction(std::bind_front(model.OnClaimButtonClicked, model.ViewIndex));
    SetState(model.State);
}

void RoadMapSmallItem::SetState(ui::RewardState state) {
    _state = state;
    for (const auto& item : _rewardItems)
        item->SetState(state);
    _readyGlow->SetActive(state == ui::RewardState::ReadyToClaim);
    _claimedFade->SetActive(state == ui::RewardState::Claimed);
    // Unlike in the big row, the button stays in place and is locked.
    _claimButton->SetLocked(state != ui::RewardState::ReadyToClaim, true);
}

} // namespace meta
