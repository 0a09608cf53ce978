/*
 * Changes and repairs the stored buildings, summon purchases and rune stones. Rune stones are kept
 * as stacks under their uid, and the slots and the marks of new stones refer to a stack by that
 * uid alone, so a change of uid has to reach all three. The repair of the rune stones therefore
 * runs in two passes: first each stack gets its final form, rarity and uid, then the slots are
 * checked against those forms.
 */
#include "services/progress/sections/CollectionSections.h"

#include "services/progress/SavedRange.h"

namespace services {

std::optional<int> CitySaveData::TryGetBuildingLevel(meta::BuildingType type) const {
    const int* level = _buildingLevels.Find(type);
    return level ? std::optional(*level) : std::nullopt;
}

void CitySaveData::UpgradeBuilding(meta::BuildingType type) {
    // Expects the entry that `AddBuilding` makes; upgrading is not a way to build.
    int& level = _buildingLevels.at(type);
    level = math::SaturateToInt(int64_t{level} + 1);
}

void CitySaveData::RepairRanges(const std::function<std::optional<int>(meta::BuildingType)>& highestLevelOf) {
    for (auto& [type, level] : _buildingLevels) {
        const std::string field = fmt::format("City._buildingLevels[{0}]", type);
        // A type without a highest level is bounded only from below. The outer `max` keeps the
        // range from turning empty when the highest level is below 1.
        SavedRange::Bound(level, 1, std::max(1, highestLevelOf(type).value_or(std::numeric_limits<int>::max())), field);
    }
    if (Mine && TryGetBuildingLevel(meta::BuildingType::GoldMine)) {
        SavedRange::LeaveToItsField(MineTimeField);
        SavedRange::LeaveToItsField(ClaimTimeField);
    }
}

void SummonsSaveData::SetSummonBought(const std::string& summonUid) {
    _summonBoughtTimes.Set(summonUid, Sum(GetBoughtTimes(summonUid), 1));
}

void SummonsSaveData::RepairRanges() {
    for (auto& [uid, times] : _summonBoughtTimes)
        SavedRange::AtLeast(times, 0, fmt::format("Summons._summonBoughtTimes[{0}]", uid));
}

RuneStoneSaveData::RuneSave RuneStoneSaveData::RuneSave::Create(int formId, meta::RuneStoneRarity rarity,
                                                                std::vector<int> buffIds, int quantity) {
    // Built before the return moves `buffIds` away. The order of the buffs counts: 4 and 9 end the
    // uid in "4|9", 9 and 4 in "9|4", and those are two stacks.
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

// The uid is taken by value because a caller may pass the stack's own `Uid`, which the erase
// destroys while the mark has still to be cleared.
void RuneStoneSaveData::DecreaseOrRemoveRune(std::string uid, int quantity) {
    RuneSave* stack = _collection.Find(uid);
    if (!stack) {
        Log::Error("Try to remove non-existed rune: {0}", uid);
        return;
    }
    // Widened before the minus sign, since the lowest int has no positive counterpart in an int.
    stack->Quantity = Sum(stack->Quantity, -int64_t{quantity});
    // Taking more than the stack holds is logged but not refused: 3 less 5 gives -2, and the stack
    // goes as it would at 0.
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
    // A slot can outlive its stack, since `DecreaseOrRemoveRune` leaves the slots alone, so a
    // filled slot may give null too.
    return uid ? _collection.Find(*uid) : nullptr;
}

void RuneStoneSaveData::RenameUid(const std::string& from, const std::string& to) {
    for (auto& [rowId, row] : _filledRows) {
        for (auto& [formId, slotted] : row.Slots) {
            if (slotted == from)
                slotted = to;
        }
    }
    if (Contains(_newRunes, from)) {
        std::erase(_newRunes, from);
        // The new uid may be marked already, when the renamed stack is about to join an equal one,
        // and must not be marked twice.
        AddOnce(_newRunes, to);
    }
}

std::optional<int> RuneStoneSaveData::SlotOf(const std::string& uid) const {
    const SlotsRow* row = _filledRows.Find(FirstRowId);
    if (!row)
        return std::nullopt;
    for (const auto& [formId, slotted] : row->Slots) {
        if (slotted == uid)
            return formId;
    }
    return std::nullopt;
}

void RuneStoneSaveData::RepairRanges(int formsCount) {
    const std::vector<meta::RuneStoneRarity> rarities = engine::EnumValues<meta::RuneStoneRarity>();
    // The slots as stored, for a slot that is cleared to be told as the save held it, before a repaired uid renamed it.
    const auto storedRows = _filledRows;
    // A second map is filled because a repaired uid changes the key and may merge two stacks,
    // which can't be done to `_collection` while it is walked.
    OrderedMap<std::string, RuneSave> repaired;
    for (auto& [uid, rune] : _collection) {
        const std::string field = fmt::format("RuneStones._collection[{0}]", uid);
        // The uid records the form and the rarity too, and is the likelier to be right of the two.
        const std::vector<std::string> uidParts = engine::strings::Split(uid, '_');
        bool isMoved = false;
        if (rune.FormId < 1 || rune.FormId > formsCount) {
            // A slot holds a stone of its own form, so a slotted stone takes the form of its slot. Two stones slotted
            // in two slots thus never become one stack.
            std::optional<int64_t> named = SlotOf(uid);
            // An unslotted stack "2_Epic_4|9" with form 0 takes form 2 from the first part of its
            // uid, provided that `formsCount` is at least 2.
            if (!named || *named < 1 || *named > formsCount)
                named = uidParts.empty() ? std::nullopt : engine::strings::ParseInteger(uidParts[0]);
            if (named && *named >= 1 && *named <= formsCount) {
                SavedRange::Report(field + ".FormId", std::to_string(rune.FormId), std::to_string(*named));
                rune.FormId = static_cast<int>(*named);
            } else {
                // Neither the slot nor the uid names a form in range, so the stored number itself
                // is brought into it.
                SavedRange::Bound(rune.FormId, 1, formsCount, field + ".FormId");
            }
            isMoved = true;
        }
        if (!Contains(rarities, rune.Rarity)) {
            const std::optional<meta::RuneStoneRarity> named =
                uidParts.size() < 2 ? std::nullopt : EnumFromName<meta::RuneStoneRarity>(uidParts[1]);
            if (named) {
                SavedRange::Report(field + ".Rarity", std::to_string(static_cast<int>(rune.Rarity)),
                                   std::to_string(static_cast<int>(*named)));
                rune.Rarity = *named;
            } else {
                SavedRange::ToNearest(rune.Rarity, rarities, field + ".Rarity");
            }
            isMoved = true;
        }
        // Done before stacks are joined, so that a negative quantity can't take stones from an
        // equal stack.
        SavedRange::AtLeast(rune.Quantity, 1, field + ".Quantity");
        std::string key = uid;
        if (isMoved) {
            rune.Uid = RuneSave::Create(rune.FormId, rune.Rarity, rune.BuffIds, 0).Uid;
            // A form or rarity taken from the uid often rebuilds the very same uid, and then the
            // slots and marks already fit.
            if (rune.Uid != uid) {
                SavedRange::Report(field + ".Uid", uid, rune.Uid);
                RenameUid(uid, rune.Uid);
                key = rune.Uid;
            }
        }
        // A repaired stack may now equal another one, and joins it.
        if (RuneSave* equal = repaired.Find(key))
            equal->Quantity = Sum(equal->Quantity, rune.Quantity);
        else
            repaired.Add(key, std::move(rune));
    }
    _collection = std::move(repaired);

    // Form f owns slot f, so a stack filed in a slot of another form, as one stack filed in two slots is, leaves it.
    for (auto& [rowId, row] : _filledRows) {
        // The forms are gathered first, since erasing from `Slots` during the walk would disturb
        // it.
        std::vector<int> foreign;
        for (const auto& [formId, uid] : row.Slots) {
            // A slot whose uid names no stack is left as it is; only a stack of another form is
            // put out.
            if (const RuneSave* rune = _collection.Find(uid); rune && rune->FormId != formId)
                foreign.push_back(formId);
        }
        for (const int formId : foreign) {
            SavedRange::Report(fmt::format("RuneStones._filledRows[{0}].Slots[{1}]", rowId, formId),
                               storedRows.at(rowId).Slots.at(formId), "empty");
            row.Slots.erase(formId);
        }
    }
}

} // namespace services
