/*
 * Turns the step config, the player's points and the saved pass into list boxes and into progress
 * towards the next step. All three are read afresh on every call, so a change shows at the next
 * one. Claim states come from GetState through CreateStepContent, which keeps the list, the search
 * for a box to open at and the sum of unclaimed rewards in agreement.
 */
#include "meta/progression/battlepass/BattlePassStepsCorePresenter.h"

#include "data/resources/ResourceService.h"
#include "data/rewards/RewardUtils.h"
#include "meta/progression/battlepass/BattlePassStepsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using ui::RewardState;

// With 10 steps, box 0 is empty, box 1 the information panel, boxes 2 to 11 hold steps 0 to 9, and
// 12 to 14 are empty.
BattlePassLineItemContent BattlePassStepsCorePresenter::CreateListContent(int boxIndex) const {
    const int index = boxIndex - ExtraBottomStepsCount;
    if (index >= 0 && index < StepCount())
        return CreateStepContent(index);
    return {.ItemState = index == -1 ? BattlePassItemState::PassInfo : BattlePassItemState::Empty};
}

// Both reward lists need an entry, as at(0) throws on an empty one.
BattlePassLineItemContent BattlePassStepsCorePresenter::CreateStepContent(int index) const {
    const BattlePassStepDto& step = Step(index);
    const auto createItem = [&](BattlePassType line, const data::RewardList& rewards) {
        return BattlePassItemData{.PassType = line,
                                  .BackgroundId = static_cast<int>(line),
                                  .Reward = rewards.at(0),
                                  .State = GetState(step.StepProgress, line)};
    };
    const auto [min, max] = GetMinMaxProgress(index);
    return {.MinProgress = min,
            .StepProgress = step.StepProgress,
            .MaxProgress = max,
            .ActualProgress = Points(),
            .PlayerPassType = _saveLoadService.Progress().BattlePass.PassType(),
            .StepNumber = index,
            .IsBlink = step.IsBlink,
            .LeftItem = createItem(BattlePassType::Premium, step.PremiumRewards),
            .RightItem = createItem(BattlePassType::Common, step.CommonRewards),
            .ItemState = BattlePassItemState::Reward};
}

// For steps at 0, 100 and 300, step 1 runs from midpoint to midpoint, 50 to 200. Step 0 reads step
// 1, so the ladder needs at least two.
std::pair<float, float> BattlePassStepsCorePresenter::GetMinMaxProgress(int index) const {
    const auto points = [this](int i) { return static_cast<float>(Step(i).StepProgress); };
    if (index == 0)
        return {0.0f, points(1) / 2};
    if (index == StepCount() - 1)
        return {points(index), points(index)};
    return {(points(index - 1) + points(index)) / 2, (points(index) + points(index + 1)) / 2};
}

// Passes compare by enum order, so a premium pass opens both lines. Claims are looked up by
// points, not index.
RewardState BattlePassStepsCorePresenter::GetState(int stepProgress, BattlePassType line) const {
    services::BattlePassSaveData& pass = _saveLoadService.Progress().BattlePass;
    if (Points() < stepProgress || pass.PassType() < line)
        return RewardState::Locked;
    return pass.IsStepClaimed(static_cast<int>(line), stepProgress) ? RewardState::Claimed : RewardState::ReadyToClaim;
}

// Gives a box number: with steps 0 and 1 claimed and step 2 not reached, box 3.
int BattlePassStepsCorePresenter::TryGetFirstUnclaimedStepIndexOrLastClaimed() const {
    int result = BoxCount() - 1;
    for (int box = 0; box < BoxCount(); ++box) {
        const BattlePassLineItemContent content = CreateListContent(box);
        if (content.HasItemIn(RewardState::ReadyToClaim))
            return box;
        if (content.HasItemIn(RewardState::Claimed))
            result = box;
    }
    return result;
}

data::RewardList BattlePassStepsCorePresenter::GetAllUnclaimedRewards() const {
    data::RewardList rewards;
    for (int index = 0; index < StepCount(); ++index) {
        const BattlePassLineItemContent content = CreateStepContent(index);
        for (const BattlePassItemData& item : {content.LeftItem, content.RightItem}) {
            if (item.State == RewardState::ReadyToClaim)
                data::RewardUtils::MergeRewards(rewards, item.Reward);
        }
    }
    return rewards;
}

int BattlePassStepsCorePresenter::Points() const {
    return _resourceService.GetAmount(data::ResourceType::BattlePassPoint);
}

// Points that exactly meet a step reach it, as in GetState. For steps at 0, 100 and 200, 120
// points target step 2.
int BattlePassStepsCorePresenter::CurrentStateTargetStep() const {
    int index = 0;
    while (index < StepCount() - 1 && Step(index).StepProgress <= Points())
        ++index;
    return index;
}

int BattlePassStepsCorePresenter::CurrentStateTargetPoints() const {
    return Step(CurrentStateTargetStep()).StepProgress;
}

int BattlePassStepsCorePresenter::LastStateTargetPoints() const {
    const int target = CurrentStateTargetStep();
    return target > 0 ? Step(target - 1).StepProgress : 0;
}

float BattlePassStepsCorePresenter::TargetFillAmount() const {
    const auto from = static_cast<float>(LastStateTargetPoints());
    const auto to = static_cast<float>(CurrentStateTargetPoints());
    // 120 points between steps at 100 and 200 give 0.2. Points past the last step would exceed 1,
    // hence the clamp; the test avoids dividing by zero when the target is at 0 points.
    return to > from ? math::Clamp01((static_cast<float>(Points()) - from) / (to - from)) : 0;
}

std::string BattlePassStepsCorePresenter::TargetPointsText() const {
    return fmt::format("{0}/{1}", Points(), CurrentStateTargetPoints());
}

int BattlePassStepsCorePresenter::StepCount() const {
    // As an int, so that StepCount() - 1 is -1 for an empty ladder instead of wrapping round.
    return static_cast<int>(_battlePassStepsConfig.Data().size());
}

// Midpoints and the target search rely on Data() running from the lowest points up.
const BattlePassStepDto& BattlePassStepsCorePresenter::Step(int index) const {
    if (index < 0 || index >= StepCount())
        Fail("The battle pass has no step {0}", index);
    return std::next(_battlePassStepsConfig.Data().begin(), index)->second;
}

} // namespace meta
