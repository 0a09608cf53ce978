#pragma once

#include "battle/model/Feature.h"

namespace data {
class CommonConstantsConfig;
}

namespace battle {

/// Makes the entities that count battle points.
class BattlePointsProgressFactory final {
public:
    static constexpr int FirstLevelIndex = 1;

    INJECT(BattlePointsProgressFactory(data::CommonConstantsConfig& constants)) : _constants(constants) {}

    GameEntity& CreateEmptyProgressData() const;
    GameEntity& CreateProgressUpgradeRequest() const;
    /// The points that complete a level.
    int GetMaxPoints(int level) const;

private:
    data::CommonConstantsConfig& _constants;
};

/// Turns battle points into choices of cards, at most one in each step.
class BattlePointsProgressFeature final : public Feature {
public:
    INJECT(BattlePointsProgressFeature(ISystemFactory& systems));
};

} // namespace battle
