#include "services/progress/sections/CollectionSections.h"

#include "services/progress/SavedRange.h"

namespace services {

std::optional<int> CitySaveData::TryGetBuildingLevel(meta::BuildingType type) const {
    const int* level = _buildingLevels.Find(type);
    return level ? std::optional(*level) : std::nullopt;
}

void CitySaveData::UpgradeBuilding(meta::BuildingType type) {
    int& level = _buildingLevels.at(type);
    level = math::SaturateToInt(int64_t{level} + 1);
}

void CitySaveData::RepairRanges(const std::function<std::optional<int>(meta::BuildingType)>& highestLevelOf) {
    for (auto& [type, level] : _buildingLevels) {
        const std::string field = fmt::format("City._buildingLevels[{0}]", type);
        SavedRange::Bound(level, 1, std::max(1, highestLevelOf(type).value_or(std::numeric_limits<int>::max())), field);
    }
}

void SummonsSaveData::SetSummonBought(const std::string& summonUid) {
    _summonBoughtTimes.Set(summonUid, Sum(GetBoughtTimes(summonUid), 1));
}

RuneStoneSaveData::RuneSave RuneStoneSaveData::RuneSave::Create(int formId, meta::RuneStoneRarity rarity,
                                                                std::vector<int> buffIds, int quantity) {
    std::string uid = fmt::format("{0}_{1}_{2}", formId, rarity, fmt::join(buffIds, "|"));
    return {std::move(uid), formId, rarity, std::move(buffIds), quantity};
}

void RuneStoneSaveData::AddRuneStone(const RuneSave& rune) {
    if (RuneSave* stack = _collection.Find(rune.Uid)) {
        stack->Quantity = Sum(stack->Quantity, rune.Quantity);
        return;
    }
    _collection.Add(rune.Uid, rune);
    AddOnce(_newRunes, rune.Uid);
}

void RuneStoneSaveData::DecreaseOrRemoveRune(std::string uid, int quantity) {
    RuneSave* stack = _collection.Find(uid);
    if (!stack) {
        Log::Error("Try to remove non-existed rune: {0}", uid);
        return;
    }
    stack->Quantity = Sum(stack->Quantity, -int64_t{quantity});
    if (stack->Quantity < 0)
        Log::Error("Rune {0} quantity is less than zero: {1}", uid, stack->Quantity);
    if (stack->Quantity <= 0) {
        _collection.erase(uid);
        SetRuneSeen(std::move(uid));
    }
}

void RuneStoneSaveData::RemoveAll_Editor() {
    _newRunes.clear();
    _collection.clear();
    _filledRows[FirstRowId].Slots.clear();
}

const RuneStoneSaveData::RuneSave* RuneStoneSaveData::TryGetRuneInSlot(int formId) const {
    const std::string* uid = FirstSlotsRow().Slots.Find(formId);
    return uid ? _collection.Find(*uid) : nullptr;
}

void RuneStoneSaveData::RepairRanges() {
    const std::vector<meta::RuneStoneRarity> rarities = engine::EnumValues<meta::RuneStoneRarity>();
    for (auto& [uid, rune] : _collection) {
        SavedRange::ToNearest(rune.Rarity, rarities, fmt::format("RuneStones._collection[{0}].Rarity", uid));
        SavedRange::AtLeast(rune.Quantity, 1, fmt::format("RuneStones._collection[{0}].Quantity", uid));
    }
}

} // namespace services
