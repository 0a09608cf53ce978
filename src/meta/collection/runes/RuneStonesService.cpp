/*
 * Answers questions about the stones in the slots and adds new stones to the saved progress. The
 * battle buffs and the conflict checks all start from `RunesInSlots`, which reads the first row of
 * slots from the save. Adding a stone changes the save first and then raises an event for
 * listeners such as the merge counts.
 */
#include "meta/collection/runes/RuneStonesService.h"

#include "meta/collection/runes/RuneStoneBuffsConfig.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

std::vector<RuneStoneBuffBattleData> RuneStonesService::GetBattleBuffs() const {
    std::vector<RuneStoneBuffBattleData> battleBuffs;
    for (const RuneSave* rune : RunesInSlots()) {
        for (const int buffId : rune->BuffIds) {
            const RuneStoneBuffsData& buff = _buffs[buffId];
            // The rarity's number serves as the level, so an Epic stone reads its linear value at
            // level 4.
            battleBuffs.push_back(
                {buff.Stats, buff.PartLinear.GetByLevel(static_cast<int>(rune->Rarity)), buff.EffectGroup});
        }
    }
    return battleBuffs;
}

void RuneStonesService::InitRuneStones() {
    Section().TryInitSlotsRow(services::RuneStoneSaveData::FirstRowId);
}

void RuneStonesService::AddRuneStone(int formId, RuneStoneRarity rarity, std::vector<int> buffIds, int quantity) {
    const RuneSave rune = RuneSave::Create(formId, rarity, std::move(buffIds), quantity);
    Section().AddRuneStone(rune);
    // Raised after the stone is stored, so that a listener reading the collection finds it there.
    NewRuneStoneAdded.Invoke(rune);
}

bool RuneStonesService::IsRuneInSlot(const std::string& uid) const {
    return std::ranges::any_of(RunesInSlots(), [&](const RuneSave* rune) { return rune->Uid == uid; });
}

bool RuneStonesService::HasBuffsConflictWithSlots(const RuneSave& save) const {
    const RuneSave* replaced = Section().TryGetRuneInSlot(save.FormId);
    // Without this early exit, a stone would conflict with its own equal in the slot that it is
    // about to replace. If the buffs differ, the replaced stone is checked like the others, so
    // sharing even one buff with it is a conflict.
    if (replaced && replaced->BuffIds == save.BuffIds)
        return false;
    return GetBuffConflictFormId(save.BuffIds) != nullptr;
}

// Returns the stone itself, not a form id. An empty list of buffs gives null.
const RuneSave* RuneStonesService::GetBuffConflictFormId(const std::vector<int>& runeSaveBuffIds) const {
    const std::vector<const RuneSave*> runes = RunesInSlots();
    for (const int buffId : runeSaveBuffIds) {
        for (const RuneSave* rune : runes) {
            if (std::ranges::find(rune->BuffIds, buffId) != rune->BuffIds.end())
                return rune;
        }
    }
    return nullptr;
}

void RuneStonesService::RemoveAllRunes() {
    Section().RemoveAll_Editor();
    // Unlike the other changes here, this one is saved at once.
    _saves.SaveProgress(services::SaveReason::Util_Cheated, "Removed all rune stones");
}

services::RuneStoneSaveData& RuneStonesService::Section() const {
    return _saves.Progress().RuneStones;
}

std::vector<const RuneSave*> RuneStonesService::RunesInSlots() const {
    std::vector<const RuneSave*> runes;
    for (const auto& [formId, uid] : Section().FirstSlotsRow().Slots) {
        // Slots without a stone are skipped, so callers needn't check for null. The pointers are
        // not owned.
        if (const RuneSave* rune = Section().TryGetRuneInSlot(formId))
            runes.push_back(rune);
    }
    return runes;
}

} // namespace meta
