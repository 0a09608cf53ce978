/*
 * Grants rewards in a fixed order: the generator draws the random ones, the applier changes and
 * saves the player's data, and the window shows the outcome. Init has to supply the window before
 * ShowOnly or ClaimAndShow runs; ClaimOnly does without it.
 */
#include "data/rewards/RewardClaimer.h"

#include "data/rewards/ApplyRewardService.h"
#include "meta/progression/rewards/RandomRewardGenerator.h"
#include "ui/rewards/IClaimRewardWindowService.h"

namespace data {

void RewardClaimer::Init(ui::IClaimRewardWindowService& window) {
    Hooks::Set(window);
}

RewardList RewardClaimer::ClaimOnly(const RewardList& rewards, services::SaveReason reason) {
    RewardList resolved = _generator.Generate(rewards);
    _applier.ApplyRewards(resolved, reason);
    return resolved;
}

RewardList RewardClaimer::ClaimAndShow(const RewardList& rewards, services::SaveReason reason,
                                       const std::optional<std::string>& customTitle) {
    // Applying comes first, so a failure there leaves the window closed. The window gets the drawn
    // list, not the one passed in.
    RewardList granted = ClaimOnly(rewards, reason);
    ShowOnly(granted, customTitle);
    return granted;
}

void RewardClaimer::ShowOnly(const RewardList& rewards, const std::optional<std::string>& customTitle) {
    Hooks::Get<ui::IClaimRewardWindowService>().Show(rewards, customTitle);
}

} // namespace data
