#pragma once

#include "data/rewards/RewardData.h"

namespace data {
class IPrefabFactory;
}

namespace ui {

class ActiveResourceBarsService;

/// Flies the icons of collected resources into their bars. It is decoration only: the bars count by themselves.
class FlyIconService final : public Owner {
public:
    /// Between the starting points of consecutive rewards, in design pixels.
    static constexpr float IconsOffsetY = -25;
    static constexpr int MaxRewardIcons = 30;

    INJECT(FlyIconService(data::IPrefabFactory& prefabFactory, ActiveResourceBarsService& activeResourceBarsService));

    /// `from` is a point of the screen. Only resources whose bar is on screen fly.
    void AppearAndFlyTo(const data::RewardList& rewards, Vector3 from);
    void AppearAndFlyTo(const data::RewardData& reward, Vector3 from);

private:
    Task<> Fly(data::RewardData reward, Vector3 from, Ref<SceneObject> target);

    data::IPrefabFactory& _prefabFactory;
    ActiveResourceBarsService& _activeResourceBarsService;
};

} // namespace ui
