#pragma once

#include "battle/units/summons/SummonTypes.h"

namespace battle {

/// A circle of ground that something stands on.
struct TakenPosition {
    Vector3 Position;
    float Radius = 0;
};

/// The spots taken by summons, traps and zones in the running battle, so that new ones keep apart from them.
class SummonContainer {
public:
    /// Forgets every spot; called when a battle starts.
    void Initialize() { _records.clear(); }

    void AddSummonPosition(int id, SummonUnitType unitType, Vector3 position, float radius);
    void TryRemoveSummonPosition(int id);

    std::vector<TakenPosition> GetPositionsAndRadius(SummonUnitType unitType) const;
    std::vector<TakenPosition> GetAllPositionsAndRadius() const;

private:
    struct SummonContainerData {
        int Id = 0;
        SummonUnitType SummonType = SummonUnitType::Unknown;
        TakenPosition Spot;
    };

    std::vector<SummonContainerData> _records;
};

} // namespace battle
