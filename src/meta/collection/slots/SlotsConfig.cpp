/*
 * Turns the slot table into lists of rows grouped by slot type, and answers which slots are open
 * or free. The helpers take the rows of a single type.
 */
#include "meta/collection/slots/SlotsConfig.h"

#include "data/unlocks/UnlocksFactory.h"

#include <algorithm>

namespace meta {

void SlotsConfig::Parse(const data::TableRows& rows) {
    OrderedMap<SlotType, std::vector<SlotData>> slots;
    ForEachRow(rows, [&](const data::ConfigRow& row) {
        const SlotData slot{row.Enum<SlotType>(0), row.Int(1), data::UnlocksFactory::ParseUnlock(row[2])};
        slots[slot.Type].push_back(slot);
    });
    // The rows are gathered in a local map first, so parsing again replaces the old rows instead
    // of adding to them, and a throw midway leaves the old data in place.
    _data = std::move(slots);
}

int SlotUtils::GetUnlockedSlotsCount(const std::vector<SlotData>& slotRows) {
    return static_cast<int>(
        std::ranges::count_if(slotRows, [](const SlotData& row) { return !row.Unlock->IsLocked(); }));
}

std::optional<int> SlotUtils::GetFreeSquadSlotId(const OrderedMap<int, std::optional<int>>& unitsInSlots,
                                                 const std::vector<SlotData>& slotRows) {
    const int unlockedCount = GetUnlockedSlotsCount(slotRows);
    for (int slot = 0; slot < unlockedCount; ++slot) {
        // A slot that has no entry counts as free, just like one whose entry is empty.
        if (!unitsInSlots.GetOr(slot))
            return slot;
    }
    return std::nullopt;
}

} // namespace meta
