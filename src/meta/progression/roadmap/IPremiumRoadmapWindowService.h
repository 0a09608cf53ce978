#pragma once

namespace ui {
class PushWindowDto;
}

namespace meta {

/// Opens the current paid road map.
class IPremiumRoadmapWindowService {
public:
    virtual ~IPremiumRoadmapWindowService() = default;

    virtual ui::PushWindowDto CreatePushWindowDto() = 0;
    virtual bool CanShowButtonOnMain() = 0;
    virtual void TryShow() = 0;
    virtual bool HasRewardsToClaim() = 0;
};

} // namespace meta
