/*
 * Keeps owned champions, battle skills and turrets, with the slots that they stand in. Champions
 * spread their data over three maps with the same ids, while a battle skill holds its level, souls
 * and rarity in one entry. Gains and losses are clamped as they are applied, but the cost of a
 * rarity upgrade is not. The repair methods bring stored data back to these rules.
 */
#include "services/progress/sections/UnitSections.h"

#include "services/progress/SavedRange.h"

#include <set>

namespace services {
namespace {

meta::UnitRarity Next(meta::UnitRarity rarity) {
    // The sum is formed in 64 bits, so adding 1 to the greatest int cannot overflow before it is
    // saturated.
    return static_cast<meta::UnitRarity>(math::SaturateToInt(static_cast<int64_t>(rarity) + 1));
}

} // namespace

std::optional<int> SlottedSaveData::GetSlotWithUnit(int id) const {
    for (const auto& [slot, unit] : _slots) {
        // An empty optional equals no id, so cleared slots are passed over. A unit in two slots
        // yields the first in the map's order.
        if (unit == id)
            return slot;
    }
    return std::nullopt;
}

int SlottedSaveData::GetOccupiedSlotsCount() const {
    // Values are counted, not keys: slots holding 7, nothing and 9 count as 2.
    return static_cast<int>(std::ranges::count_if(_slots, [](const auto& slot) { return slot.second.has_value(); }));
}

void ChampionsSaveData::AddNew(int id, meta::UnitRarity rarity) {
    // The three maps are filled independently, which lets Repair call this to add just the entries
    // that a champion lacks.
    _levels.TryAdd(id, InitialLevel);
    _souls.TryAdd(id, 0);
    _rarities.TryAdd(id, rarity);
}

void ChampionsSaveData::AddSouls(int id, int count) {
    // A negative count takes souls away: 5 and -8 give 0. Souls may gather before the champion is
    // owned, and AddNew then keeps them.
    _souls.Set(id, std::max(0, Sum(_souls.GetOr(id), count)));
}

void ChampionsSaveData::UpgradeLevel(int id, int delta) {
    _levels.Set(id, std::max(InitialLevel, Sum(_levels.GetOr(id), delta)));
}

void ChampionsSaveData::UpgradeRarity(int id, int soulCost) {
    meta::UnitRarity& rarity = _rarities.at(id);
    int& souls = _souls.at(id);
    rarity = Next(rarity);
    // The cost is widened before it is negated, since the smallest int has no positive
    // counterpart. There is no clamp: 10 souls less a cost of 15 would leave -5.
    souls = Sum(souls, -int64_t{soulCost});
}

void ChampionsSaveData::Repair(const BaseRarityLookup& baseRarityOf) {
    std::set<int> dropped;
    // The ids come from Keys() and not from a walk over the map, since the body erases from it.
    // Entries in the other maps whose id has no level are not visited.
    for (const int id : _levels.Keys()) {
        if (const std::optional<meta::UnitRarity> rarity = baseRarityOf(id)) {
            AddNew(id, *rarity);
            continue;
        }
        _levels.erase(id);
        _souls.erase(id);
        _rarities.erase(id);
        dropped.insert(id);
    }
    // Once for all, since a save may hold many slots and many champions to drop.
    for (auto& [slot, unit] : _slots) {
        if (unit && dropped.contains(*unit))
            unit.reset();
    }
}

void ChampionsSaveData::RepairRanges(const std::vector<meta::UnitRarity>& rarities) {
    // A unit has no highest level: past its cost table an upgrade costs the table's last price.
    for (auto& [id, level] : _levels)
        SavedRange::AtLeast(level, InitialLevel, fmt::format("Champions._levels[{0}]", id));
    for (auto& [id, souls] : _souls)
        SavedRange::AtLeast(souls, 0, fmt::format("Champions._souls[{0}]", id));
    for (auto& [id, rarity] : _rarities)
        SavedRange::ToNearest(rarity, rarities, fmt::format("Champions._rarities[{0}]", id));
}

void BattleSkillsSaveData::AddCards(int id, int count) {
    Data& skill = _battleSkills.at(id);
    // Unlike AddSouls of the champions, this creates no entry, so the skill must be owned already.
    skill.Souls = std::max(0, Sum(skill.Souls, count));
}

void BattleSkillsSaveData::UpgradeLevel(int id, int delta) {
    Data& skill = _battleSkills.at(id);
    skill.Level = std::max(InitialLevel, Sum(skill.Level, delta));
}

void BattleSkillsSaveData::UpgradeRarity(int id, int soulCost) {
    Data& skill = _battleSkills.at(id);
    skill.Rarity = Next(skill.Rarity);
    skill.Souls = Sum(skill.Souls, -int64_t{soulCost});
}

void BattleSkillsSaveData::RepairRanges(const std::vector<meta::UnitRarity>& rarities) {
    for (auto& [id, skill] : _battleSkills) {
        SavedRange::AtLeast(skill.Level, InitialLevel, fmt::format("BattleSkills._battleSkills[{0}].Level", id));
        SavedRange::AtLeast(skill.Souls, 0, fmt::format("BattleSkills._battleSkills[{0}].Souls", id));
        SavedRange::ToNearest(skill.Rarity, rarities, fmt::format("BattleSkills._battleSkills[{0}].Rarity", id));
    }
}

void TurretSaveData::RepairRanges() {
    for (auto& [id, level] : _levels)
        SavedRange::AtLeast(level, InitialLevel, fmt::format("Turrets._levels[{0}]", id));
}

} // namespace services
