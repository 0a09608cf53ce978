#pragma once

#include "data/rewards/RewardData.h"
#include "services/progress/SaveReason.h"

namespace meta {
class RandomRewardGenerator;
}

namespace ui {
class IClaimRewardWindowService;
}

namespace data {

class ApplyRewardService;

/// The one way in which features grant rewards: it draws the random ones, applies them all and may show them.
class RewardClaimer {
public:
    INJECT(RewardClaimer(ApplyRewardService& applier, meta::RandomRewardGenerator& generator))
        : _applier(applier), _generator(generator) {}

    /// The window belongs to a later environment.
    void Init(ui::IClaimRewardWindowService& window);

    /// Both return what was really granted.
    RewardList ClaimOnly(const RewardList& rewards, services::SaveReason reason);
    RewardList ClaimAndShow(const RewardList& rewards, services::SaveReason reason,
                            const std::optional<std::string>& customTitle = {});

    void ShowOnly(const RewardList& rewards, const std::optional<std::string>& customTitle = {});

private:
    ApplyRewardService& _applier;
    meta::RandomRewardGenerator& _generator;
};

} // namespace data
