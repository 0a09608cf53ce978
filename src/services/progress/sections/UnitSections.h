#pragma once

#include "meta/collection/units/UnitRarity.h"
#include "services/progress/sections/BaseSaveData.h"

namespace services {

/// The unit in each slot. A cleared slot keeps its key.
using SlotMap = OrderedMap<int, std::optional<int>>;

/// A section whose units stand in slots. Nothing here keeps one unit out of two slots.
class SlottedSaveData : public BaseSaveData {
public:
    const SlotMap& Slots() const { return _slots; }
    bool IsUnitInAnySlot(int id) const { return GetSlotWithUnit(id).has_value(); }
    std::optional<int> GetUnitInSlot(int slot) const { return _slots.GetOr(slot); }
    std::optional<int> GetSlotWithUnit(int id) const;
    int GetOccupiedSlotsCount() const;

    void PlaceUnitInSlot(int slot, int id) { _slots.Set(slot, id); }
    void ClearSlot(int slot) { _slots.Set(slot, std::nullopt); }

protected:
    /// Each section stores it under a key of its own.
    SlotMap _slots;
};

/// The champions that the player owns, and the squad. A champion is owned when it has a level.
class ChampionsSaveData : public SlottedSaveData {
public:
    /// The rarity that a champion starts with; none for one that the player may not own.
    using BaseRarityLookup = std::function<std::optional<meta::UnitRarity>(int id)>;

    const OrderedMap<int, int>& Levels() const { return _levels; }
    const OrderedMap<int, int>& Souls() const { return _souls; }
    const OrderedMap<int, meta::UnitRarity>& Rarities() const { return _rarities; }
    bool Has(int id) const { return _levels.contains(id); }

    /// Keeps whatever the champion already has.
    void AddNew(int id, meta::UnitRarity rarity);
    /// Souls never fall below 0 here, nor the level below 1.
    void AddSouls(int id, int count);
    void UpgradeLevel(int id, int delta);
    /// The caller has checked the cost.
    void UpgradeRarity(int id, int soulCost);
    void SetRarity_Cheat(int id, meta::UnitRarity rarity) { _rarities.Set(id, rarity); }

    /// Drops the champions that may not be owned and completes the entries of the others.
    void Repair(const BaseRarityLookup& baseRarityOf);
    /// Brings levels, souls and rarities into their ranges; `rarities` are the defined ones.
    void RepairRanges(const std::vector<meta::UnitRarity>& rarities);

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("_championsInSlots, _levels, _souls, _rarities", _slots, _levels, _souls, _rarities);
    }

private:
    OrderedMap<int, int> _levels;
    OrderedMap<int, int> _souls;
    OrderedMap<int, meta::UnitRarity> _rarities;
};

/// The battle skills that the player owns, and their slots. Only `AddNew` accepts a skill that is not owned.
class BattleSkillsSaveData : public SlottedSaveData {
public:
    struct Data {
        int Level = 0;
        int Souls = 0;
        meta::UnitRarity Rarity{};

        FIELDS(Level, Souls, Rarity)
    };

    const OrderedMap<int, Data>& BattleSkills() const { return _battleSkills; }
    bool Has(int id) const { return _battleSkills.contains(id); }

    void AddNew(int id, meta::UnitRarity rarity) { _battleSkills.TryAdd(id, {InitialLevel, 0, rarity}); }
    void AddCards(int id, int count);
    void UpgradeLevel(int id, int delta);
    void UpgradeRarity(int id, int soulCost);
    void SetRarity_Cheat(int id, meta::UnitRarity rarity) { _battleSkills.at(id).Rarity = rarity; }
    /// Brings levels, souls and rarities into their ranges; `rarities` are the defined ones.
    void RepairRanges(const std::vector<meta::UnitRarity>& rarities);

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("_battleSkills, _skillsInSlots", _battleSkills, _slots);
    }

private:
    OrderedMap<int, Data> _battleSkills;
};

/// The turrets that the player owns, and their slots.
class TurretSaveData : public SlottedSaveData {
public:
    const OrderedMap<int, int>& Levels() const { return _levels; }
    bool Has(int id) const { return _levels.contains(id); }

    void AddNew(int id) { _levels.TryAdd(id, InitialLevel); }
    void UpgradeLevel(int id) { _levels.Set(id, Sum(_levels.GetOr(id), 1)); }
    /// Raises levels below the first to it.
    void RepairRanges();

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("_levels, _turretsInSlots", _levels, _slots);
    }

private:
    OrderedMap<int, int> _levels;
};

} // namespace services
