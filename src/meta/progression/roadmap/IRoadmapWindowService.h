#pragma once

namespace meta {

/// Opens the road map of rewards along the battle levels.
class IRoadmapWindowService {
public:
    virtual ~IRoadmapWindowService() = default;

    virtual bool HasRewardsToClaim() = 0;
    virtual bool AllRewardsClaimed() = 0;
    virtual void Show() = 0;
};

} // namespace meta
