#pragma once

#include "battle/frame/stats/Stats.h"
#include "battle/model/GameMatcher.h"

namespace battle {

class GameEntity;

/// What a status or buff does to one stat, and to whom.
struct StatChangeData {
    int TargetId = 0;
    int ProducerId = 0;
    /// The status or buff, with which the change ends.
    int ApplierLink = 0;
    float Value = 0;

    /// The change that a status or buff entity stands for.
    static StatChangeData Of(const GameEntity& statusOrBuff);
};

/// `kind` is the flag that says how the change combines with others, such as `MaxStats`.
GameEntity& CreateStatChange(Stats stat, GameComponent kind, const StatChangeData& change);

/// Makes the changes of a unit's element scales: damage taken on an enemy, damage dealt on a champion.
class IVulnerabilityStatsChangeFactory {
public:
    virtual ~IVulnerabilityStatsChangeFactory() = default;

    /// Every element but nature.
    virtual void CreateAllVulnerabilityStatChange(const StatChangeData& change) = 0;
    /// `element` is that element's vulnerability stat.
    virtual GameEntity& CreateVulnerabilityStatChange(Stats element, const StatChangeData& change) = 0;
};

class VulnerabilityStatsChangeFactory final : public IVulnerabilityStatsChangeFactory {
public:
    void CreateAllVulnerabilityStatChange(const StatChangeData& change) override;
    GameEntity& CreateVulnerabilityStatChange(Stats element, const StatChangeData& change) override;
};

} // namespace battle
