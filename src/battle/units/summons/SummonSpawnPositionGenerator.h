#pragma once

#include "battle/units/summons/SummonContainer.h"

namespace battle {

class BattlefieldService;
class IStaticDataService;

/// Finds ground for summons, traps and zones. With `spawnOnUsedPositions` it ignores what stands there already.
class SummonSpawnPositionGenerator {
public:
    static constexpr float MinDistanceBetweenSummons = 0.1f;

    INJECT(SummonSpawnPositionGenerator(BattlefieldService& battlefield, IStaticDataService& staticData,
                                        SummonContainer& summons))
        : _battlefield(battlefield), _staticData(staticData), _summons(summons) {}

    /// Spots spread evenly along the line before the castle; one that its own type has taken moves forward.
    std::vector<Vector3> GenerateLinePositions(SummonUnitType summonUnitType, float radius, int count,
                                               bool spawnOnUsedPositions) const;
    /// Spots apart from each other; fewer than asked for when the area is crowded.
    std::vector<Vector3> GenerateRandomPointPositions(SummonUnitType summonUnitType, float radius, int count,
                                                      bool spawnOnUsedPositions) const;

private:
    BattlefieldService& _battlefield;
    IStaticDataService& _staticData;
    SummonContainer& _summons;
};

} // namespace battle
