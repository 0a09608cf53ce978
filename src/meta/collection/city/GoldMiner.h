#pragma once

#include "framework/time/ITimeService.h"
#include "services/progress/sections/CollectionSections.h"

namespace battle {
class IStaticDataService;
}
namespace data {
class PartLinearData;
}
namespace framework {
class ITimeService;
}

namespace meta {

class BuildingsConfig;

/// Counts the gold that the mine digs up, also while the game is closed, until the mine is full.
class GoldMiner {
public:
    INJECT(GoldMiner(battle::IStaticDataService& staticData, services::ISaveLoadService& saves,
                     BuildingsConfig& buildings, ITimeService& time))
        : _staticData(staticData), _saves(saves), _buildings(buildings), _time(time) {}

    /// Catches up with the clock. It does not save: what it counts can be counted again.
    void Simulate();
    /// Empties the mine and starts it anew. The caller grants the gold.
    void OnGoldClaimed();

    std::optional<services::MineSaveData>& MineData() const;
    const data::PartLinearData& GoldMineIncomePerMinute() const;

    /// The mine is full, with that much gold.
    Event<int> OnGoldMined;

private:
    /// Says which of the times were damaged, and started from now; their repair is told once the mine is repaired.
    void BringBackToNow(services::MineSaveData& mine, bool& isMineTimeRepaired, bool& isClaimTimeRepaired) const;
    bool ClaimDurationEnded(const services::MineSaveData& mine) const;
    void Dig(services::MineSaveData& mine, int level) const;
    /// Brings the gold of a mine read from the progress to between none and what a full mine holds, and its claim
    /// time to where the mine fills up no further than that. Says whether the claim time moved, which the caller tells.
    bool RepairGold(services::MineSaveData& mine, int level) const;

    battle::IStaticDataService& _staticData;
    services::ISaveLoadService& _saves;
    BuildingsConfig& _buildings;
    ITimeService& _time;
    bool _isFirstRun = true;
};

} // namespace meta
