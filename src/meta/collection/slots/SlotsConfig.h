#pragma once

#include "data/config/BaseConfig.h"
#include "data/unlocks/IUnlock.h"

namespace meta {

enum class SlotType { ChampionSquad = 0, ChampionBattle = 1, Turret = 2, BattleSkill = 3 };
DESCRIBE_ENUM(SlotType, ChampionSquad, ChampionBattle, Turret, BattleSkill)

struct SlotData {
    SlotType Type = SlotType::ChampionSquad;
    int SlotId = 0;
    data::UnlockPtr Unlock;
};

/// What opens each slot. A slot's index is its place among the rows of its type, and slots open in that order.
class SlotsConfig final : public data::IConfigParser {
public:
    void Parse(const data::TableRows& rows) override;

    const OrderedMap<SlotType, std::vector<SlotData>>& Data() const { return _data; }

private:
    OrderedMap<SlotType, std::vector<SlotData>> _data;
};

namespace SlotUtils {

int GetUnlockedSlotsCount(const std::vector<SlotData>& slotRows);
/// The first open slot without a unit.
std::optional<int> GetFreeSquadSlotId(const OrderedMap<int, std::optional<int>>& unitsInSlots,
                                      const std::vector<SlotData>& slotRows);

} // namespace SlotUtils
} // namespace meta
