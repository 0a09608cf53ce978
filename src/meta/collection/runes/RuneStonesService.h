#pragma once

#include "meta/collection/runes/RuneStoneBuffBattleData.h"
#include "services/progress/sections/CollectionSections.h"

namespace meta {

class RuneStoneBuffsConfig;

using RuneSave = services::RuneStoneSaveData::RuneSave;

/// The player's rune stones, and what those in the slots do in battle. Callers save their own changes.
class IRuneStonesService {
public:
    virtual ~IRuneStonesService() = default;

    /// One entry for each buff of each stone in a slot.
    virtual std::vector<RuneStoneBuffBattleData> GetBattleBuffs() const = 0;
    /// Creates the row of slots of a new progress.
    virtual void InitRuneStones() = 0;
    virtual void AddRuneStone(int formId, RuneStoneRarity rarity, std::vector<int> buffIds, int quantity) = 0;

    virtual bool IsRuneInSlot(const std::string& uid) const = 0;
    /// A buff may be active only once, but a stone may replace one of its form that has the very same buffs.
    virtual bool HasBuffsConflictWithSlots(const RuneSave& save) const = 0;
    /// The stone in a slot that already has one of these buffs, or null.
    virtual const RuneSave* GetBuffConflictFormId(const std::vector<int>& runeSaveBuffIds) const = 0;

    virtual bool HasNewRunes() const = 0;
    virtual void ClearNewRunes() = 0;

    /// Its quantity is the number just added.
    Event<const RuneSave&> NewRuneStoneAdded;
};

/// The cheats' view of the rune stones.
class IRuneStonesService_Debug : public IRuneStonesService {
public:
    virtual void RemoveAllRunes() = 0;
};

/// It reads the few slots afresh for every question, so nobody has to tell it when they change.
class RuneStonesService final : public IRuneStonesService_Debug {
public:
    INJECT(RuneStonesService(services::ISaveLoadService& saves, RuneStoneBuffsConfig& buffs))
        : _saves(saves), _buffs(buffs) {}

    std::vector<RuneStoneBuffBattleData> GetBattleBuffs() const override;
    void InitRuneStones() override;
    void AddRuneStone(int formId, RuneStoneRarity rarity, std::vector<int> buffIds, int quantity) override;

    bool IsRuneInSlot(const std::string& uid) const override;
    bool HasBuffsConflictWithSlots(const RuneSave& save) const override;
    const RuneSave* GetBuffConflictFormId(const std::vector<int>& runeSaveBuffIds) const override;

    bool HasNewRunes() const override { return !Section().NewRunes().empty(); }
    void ClearNewRunes() override { Section().ClearNewRunes(); }
    void RemoveAllRunes() override;

private:
    services::RuneStoneSaveData& Section() const;
    std::vector<const RuneSave*> RunesInSlots() const;

    services::ISaveLoadService& _saves;
    RuneStoneBuffsConfig& _buffs;
};

} // namespace meta
