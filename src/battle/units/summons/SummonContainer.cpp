/*
 * Keeps a flat list of occupied circles, each tagged with the id and type of its owner. Queries
 * hand out copies, so a caller may extend the result without changing the list.
 */
#include "battle/units/summons/SummonContainer.h"

namespace battle {

void SummonContainer::AddSummonPosition(int id, SummonUnitType unitType, Vector3 position, float radius) {
    _records.push_back({id, unitType, {position, radius}});
}

// Drops every record with this id; an id that was never added changes nothing.
void SummonContainer::TryRemoveSummonPosition(int id) {
    std::erase_if(_records, [id](const SummonContainerData& record) { return record.Id == id; });
}

std::vector<TakenPosition> SummonContainer::GetPositionsAndRadius(SummonUnitType unitType) const {
    std::vector<TakenPosition> spots;
    for (const SummonContainerData& record : _records) {
        if (record.SummonType == unitType)
            spots.push_back(record.Spot);
    }
    return spots;
}

std::vector<TakenPosition> SummonContainer::GetAllPositionsAndRadius() const {
    std::vector<TakenPosition> spots;
    for (const SummonContainerData& record : _records)
        spots.push_back(record.Spot);
    return spots;
}

} // namespace battle
