#pragma once

#include "meta/progression/battlepass/BattlePassType.h"
#include "meta/progression/daily/DailyRewardType.h"
#include "services/progress/sections/BaseSaveData.h"

namespace services {

/// A section that records the claimed steps of ladders of rewards. A step is named by the progress that reaches it.
class ClaimedStepsSaveData : public BaseSaveData {
public:
    /// Looking at a ladder gives it an entry.
    const std::vector<int>& GetClaimedStepsForRoadmap(int roadMapId) { return _claimedRoadMapSteps[roadMapId]; }
    bool IsStepClaimed(int roadMapId, int stepId) { return Contains(GetClaimedStepsForRoadmap(roadMapId), stepId); }
    void AddClaimedStep(int roadMapId, int stepId) { AddOnce(_claimedRoadMapSteps[roadMapId], stepId); }

protected:
    OrderedMap<int, std::vector<int>> _claimedRoadMapSteps;
};

/// What was claimed, completed and bought of the road maps. Road map 0 is the free one.
class RoadMapsSaveData : public ClaimedStepsSaveData {
public:
    void ClearClaimedSteps(int roadMapId) { _claimedRoadMapSteps.erase(roadMapId); }

    void CompleteRoadMap(int roadMapId) { AddOnce(_roadMapsCompleted, roadMapId); }
    bool IsRoadMapCompleted(int roadMapId) const { return Contains(_roadMapsCompleted, roadMapId); }
    void ActivatePaidRoadMap(int roadMapId) { AddOnce(_paidRoadMapsBought, roadMapId); }
    bool IsRoadMapBought(int roadMapId) const { return Contains(_paidRoadMapsBought, roadMapId); }

    /// The greatest such id, or -1.
    int LastCompletedRoadMapId() const;
    int LastBoughtRoadMapId() const;
    bool HasNotCompletedPaidRoadMap() const;

    void WriteDerived(Json& json) const;

private:
    std::vector<int> _roadMapsCompleted;
    std::vector<int> _paidRoadMapsBought;

    FIELDS(_claimedRoadMapSteps, _roadMapsCompleted, _paidRoadMapsBought)
};

/// The season of the battle pass and its claims. The id of a line of rewards is the value of its pass type.
class BattlePassSaveData : public ClaimedStepsSaveData {
public:
    /// Forgets the claims of both lines.
    void ResetClaimedStepsForRoadmap() { _claimedRoadMapSteps.clear(); }

    meta::BattlePassType PassType() const { return _passType; }
    /// One step up, and no further than premium.
    void UpgradePassType();
    void ResetPassType() { _passType = meta::BattlePassType::Common; }

    bool IsBattlePassInitialized() const { return _battlePassInitialized; }
    void InitializeBattlePass() { _battlePassInitialized = true; }

    void WriteDerived(Json& json) const { WriteKey(json, "PassType", _passType); }
    /// Brings the pass type to a defined one.
    void RepairRanges();

    DateTime BattlePassStartTime;
    int BattlePassSeason = 0;

private:
    meta::BattlePassType _passType = meta::BattlePassType::Common;
    bool _battlePassInitialized = false;

    FIELDS(_claimedRoadMapSteps, _passType, BattlePassStartTime, BattlePassSeason, _battlePassInitialized)
};

struct QuestConditionSaveData {
    std::string Name;
    int Value = 0;

    FIELDS(Name, Value)
};

struct QuestSaveData {
    std::vector<QuestConditionSaveData> Conditions;
    /// Its reward was claimed.
    bool Completed = false;

    FIELDS(Conditions, Completed)
};

struct ChestSaveData {
    bool Completed = false;

    FIELDS(Completed)
};

/// The quests of the day and the activity chests, by id. The quest service fills a map that it finds empty.
class QuestsSaveData : public BaseSaveData {
public:
    /// In a new section a map that has not been filled yet is stored as null; read back, it is an empty map.
    void WriteDerived(Json& json) const;
    void OnRead() { _isNew = false; }
    /// Raises the progress of each condition to at least none.
    void RepairRanges();
    /// Drops the quests and chests that name none of the tables, so that a save swollen with them reads again. Each
    /// kind is told once, with how many went.
    void DropUnknown(const std::function<bool(int)>& isQuest, const std::function<bool(int)>& isChest);

    OrderedMap<int, QuestSaveData> Quests;
    OrderedMap<int, ChestSaveData> Chests;
    /// A section that has none takes the game's time when the progress is repaired.
    DateTime DailyQuestsStartsTime;
    DateTime WeeklyQuestsStartsTime;
    int DailyActivityPoints = 0;

    FIELDS(Quests, Chests, DailyQuestsStartsTime, WeeklyQuestsStartsTime, DailyActivityPoints)

private:
    bool _isNew = true;
};

/// The days whose gifts were taken, in that order.
class DailyRewardsSaveData : public BaseSaveData {
public:
    const std::vector<int>& NoviceClaimedRewards() const { return _noviceClaimedRewards; }
    void ClaimRewardAtDay(meta::DailyRewardType type, int day);

private:
    std::vector<int> _noviceClaimedRewards;

    FIELDS(_noviceClaimedRewards)
};

} // namespace services
