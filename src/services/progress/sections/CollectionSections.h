#pragma once

#include "data/bags/WeightBag.h"
#include "meta/collection/city/BuildingType.h"
#include "meta/collection/runes/RuneStoneRarity.h"
#include "services/progress/sections/BaseSaveData.h"

namespace services {

struct MineSaveData {
    /// The time up to which gold has been mined.
    DateTime LastMineTime;
    DateTime LastClaimTime;
    float AccumulatedGold = 0;

    FIELDS(LastMineTime, LastClaimTime, AccumulatedGold)
};

/// The levels of the buildings that have been built, and the state of the gold mine.
class CitySaveData {
public:
    bool HasBuilding(meta::BuildingType type) const { return _buildingLevels.contains(type); }
    std::optional<int> TryGetBuildingLevel(meta::BuildingType type) const;
    /// At level 1, unless it stands already.
    void AddBuilding(meta::BuildingType type) { _buildingLevels.TryAdd(type, 1); }
    void UpgradeBuilding(meta::BuildingType type);
    /// Brings each level to between 1 and the highest that `highestLevelOf` allows, if any.
    /// Also leaves what the reading made of the mine's times to the gold miner, which repairs them against the game's
    /// time and tells them.
    void RepairRanges(const std::function<std::optional<int>(meta::BuildingType)>& highestLevelOf);

    /// The mine's times as the progress names them.
    static constexpr std::string_view MineTimeField = "City.Mine.LastMineTime";
    static constexpr std::string_view ClaimTimeField = "City.Mine.LastClaimTime";

    /// None until the mine first runs.
    std::optional<MineSaveData> Mine;

private:
    OrderedMap<meta::BuildingType, int> _buildingLevels;

    FIELDS(_buildingLevels, Mine)
};

/// For each summon, its bag of reward multipliers and how often it was bought.
class SummonsSaveData : public BaseSaveData {
public:
    const data::WeightBag<int>* TryGetBag(const std::string& summonUid) const {
        return _multiplierBags.Find(summonUid);
    }
    void SetBag(const std::string& summonUid, const data::WeightBag<int>& bag) { _multiplierBags.Set(summonUid, bag); }

    int GetBoughtTimes(const std::string& summonUid) const { return _summonBoughtTimes.GetOr(summonUid); }
    void SetSummonBought(const std::string& summonUid);
    /// Raises negative counts of purchases to none.
    void RepairRanges();

private:
    OrderedMap<std::string, data::WeightBag<int>> _multiplierBags;
    OrderedMap<std::string, int> _summonBoughtTimes;

    FIELDS(_multiplierBags, _summonBoughtTimes)
};

/// The player's rune stones, their slots, and the marks on those not seen yet.
class RuneStoneSaveData : public BaseSaveData {
public:
    /// A stack of equal rune stones.
    struct RuneSave {
        /// Such as "1_Epic_4|9": equal stones have equal uids.
        std::string Uid;
        int FormId = 0;
        meta::RuneStoneRarity Rarity{};
        std::vector<int> BuffIds;
        int Quantity = 0;

        static RuneSave Create(int formId, meta::RuneStoneRarity rarity, std::vector<int> buffIds, int quantity);
        RuneSave Clone(int newQuantity) const { return {Uid, FormId, Rarity, BuffIds, newQuantity}; }

        FIELDS(Uid, FormId, Rarity, BuffIds, Quantity)
    };

    struct SlotsRow {
        /// The uid in the slot of each form. An empty slot has no entry.
        OrderedMap<int, std::string> Slots;

        FIELDS(Slots)
    };

    /// The only row in use.
    static constexpr int FirstRowId = 0;

    const OrderedMap<std::string, RuneSave>& Collection() const { return _collection; }
    /// Joins an equal stack, or becomes a new one and is marked as such.
    void AddRuneStone(const RuneSave& rune);
    /// An emptied stack goes, but the slots are left to the caller.
    void DecreaseOrRemoveRune(std::string uid, int quantity);
    void RemoveAll_Editor();

    void TryInitSlotsRow(int rowId) { _filledRows.TryAdd(rowId, {}); }
    const SlotsRow& FirstSlotsRow() const { return _filledRows.at(FirstRowId); }
    const RuneSave* TryGetRuneInSlot(int formId) const;
    void SetToSlot(int formId, const std::string& uid) { _filledRows.at(FirstRowId).Slots.Set(formId, uid); }
    void ClearSlot(int formId) { _filledRows.at(FirstRowId).Slots.erase(formId); }

    const std::vector<std::string>& NewRunes() const { return _newRunes; }
    bool IsRuneNew(const std::string& uid) const { return Contains(_newRunes, uid); }
    void SetRuneSeen(std::string uid) { std::erase(_newRunes, uid); }
    void ClearNewRunes() { _newRunes.clear(); }
    /// Brings forms to 1 to `formsCount` and rarities to defined ones, and keeps the uid in step: a form as the slot
    /// that holds the stack names it, else as the uid does, if either names one in range; a rarity as the uid names
    /// it. Quantities become at least one, since an emptied stack is never kept.
    void RepairRanges(int formsCount);

private:
    /// The form of the slot that holds the stack, if one does.
    std::optional<int> SlotOf(const std::string& uid) const;
    /// Points the slots and the marks that name a stack at its new uid.
    void RenameUid(const std::string& from, const std::string& to);

    OrderedMap<std::string, RuneSave> _collection;
    OrderedMap<int, SlotsRow> _filledRows;
    std::vector<std::string> _newRunes;

    FIELDS(_collection, _filledRows, _newRunes)
};

} // namespace services
