/*
 * Fills one row of the free road map from its model and switches it between the locked, ready and
 * claimed looks. Setup draws the bar, decides which blocks of contents are visible, binds the
 * claim button and applies the state last; AnimateClaim later moves the same row to the claimed
 * look. Rows come from a recycling list, so each optional block is switched on or off explicitly
 * on every setup: a block left untouched would keep what the previous step showed.
 */
#include "meta/progression/roadmap/RoadMapBigItem.h"

#include "data/rewards/RewardUtils.h"

namespace meta {

REGISTER_COMPONENT(RoadMapBigItem)

void RoadmapItemModel::FillBar(RoadMapStepProgress& bar) const {
    // Init comes first because SetActualProgress measures against the bounds stored there.
    // MaxProgress is passed as a value even for the last step, so the half that leads on stays
    // visible in these rows.
    bar.Init(static_cast<float>(MinProgress), StepProgress, static_cast<float>(MaxProgress));
    bar.SetActualProgress(static_cast<float>(ActualProgress));
}

void RoadMapBigItem::Setup(const RoadmapItemModel& model) {
    model.FillBar(*_stepProgress);
    // A step without visual data gets an empty one, which hides the summon cards, the battlefield
    // and the feature.
    SetupContents(model.Rewards, model.VisualData.value_or(RoadmapStepVisualData()));
    // The callback and the index are copied into the click action, so the button keeps working
    // after the model, a temporary of the list's binding, is gone.
    _claimButton->SetClickAction(std::bind_front(model.OnClaimButtonClicked, model.ViewIndex));
    _lockLabel->SetParameter(model.StepProgress).Localize("#roadmap_reach_stage");
    // A reused row may still be playing the effect of an earlier claim.
    _claimVfx->Disable();
    SetState(model.State);
}

void RoadMapBigItem::SetState(ui::RewardState state) {
    _newUnitCardReward->SetState(state);
    for (const auto& card : _unitCardRewards)
        card->SetState(state);
    _sectorRewardItem->SetState(state);
    _featureUnlockItem->SetState(state);
    for (const auto& item : _rewardItems)
        item->SetState(state);
    _readyGround->SetActive(state == ui::RewardState::ReadyToClaim);
    _lock->SetActive(state == ui::RewardState::Locked);
    _claimedFade->SetActive(state == ui::RewardState::Claimed);
    _claimButton->SetActive(state == ui::RewardState::ReadyToClaim);
}

void RoadMapBigItem::AnimateClaim() {
    SetState(ui::RewardState::Claimed);
    _claimVfx->ShowWithLifetime();
}

void RoadMapBigItem::SetupContents(const data::RewardList& rewards, const RoadmapStepVisualData& visuals) {
    const bool hasSummons = SetupSummons(visuals);

    const bool hasSector = !visuals.SectorBg.empty();
    _battleBgContainer->SetActive(hasSector);
    if (hasSector)
        _sectorRewardItem->Init(visuals.SectorBg);

    const bool hasFeature = !visuals.Feature.empty();
    _featureUnlockItem->Object().SetActive(hasFeature);
    if (hasFeature)
        _featureUnlockItem->Init(visuals.Feature);

    const auto unit =
        std::ranges::find_if(rewards, [](const auto& reward) { return data::RewardUtils::IsUnitReward(reward); });
    const bool hasNewUnit = unit != rewards.end();
    _newUnitContainer->SetActive(hasNewUnit);
    // A new unit takes the place of the ordinary rewards. Otherwise this block also opens for a
    // feature alone, when the step has no rewards.
    _rewardsContainer->SetActive(!hasNewUnit && (!rewards.empty() || hasFeature));
    if (hasNewUnit) {
        SetupNewUnit(*unit, rewards);
    } else {
        // The title sets the rewards apart from summons or a battlefield in the same row; without
        // either it is left out.
        _rewardItemsTitle->SetActive(!rewards.empty() && (hasSummons || hasSector));
        ui::SetupRewardItems(_rewardItems, rewards);
    }
}

bool RoadMapBigItem::SetupSummons(const RoadmapStepVisualData& visuals) {
    _unitCardsContainer->SetActive(!visuals.UnitsInSummon.empty());
    size_t used = 0;
    for (const auto& [unitType, ids] : visuals.UnitsInSummon) {
        // Cards are used up across all unit types: two ids of one type and one of another fill
        // cards 0 to 2, and the rest are hidden below. More ids than the row has cards make `at`
        // throw.
        for (const int id : ids)
            _unitCardRewards.at(used++)->Init(unitType, id);
    }
    for (size_t i = 0; i < _unitCardRewards.size(); ++i)
        _unitCardRewards[i]->Object().SetActive(i < used);
    return !visuals.UnitsInSummon.empty();
}

void RoadMapBigItem::SetupNewUnit(const data::RewardData& unit, const data::RewardList& rewards) {
    _newUnitCardReward->Init(unit);
    _newUnitTitle->SetParameter(unit.Quantity).Localize("#roadmap_unit");
    // The first resource in the list is written beside the unit as an extra, and the label is
    // hidden if there is none.
    const auto extra = std::ranges::find(rewards, data::RewardType::Resource, &data::RewardData::Type);
    _newUnitExtraLabel->Object().SetActive(extra != rewards.end());
    if (extra != rewards.end())
        _newUnitExtraLabel->SetText("+" + data::RewardUtils::GetIconText(*extra) +
                                    ui::RewardItem::ToQuantityText(extra->Quantity));
}

} // namespace meta
