#pragma once

#include "data/resources/ResourceService.h"
#include "data/rewards/RewardData.h"

namespace meta {
class BattleSkillService;
class ChampionService;
class IBattlePassService;
class IRuneStonesService;
} // namespace meta

namespace data {

/// Changes the player's data for each reward. Random rewards must have been drawn first.
class ApplyRewardService {
public:
    INJECT(ApplyRewardService(ResourceService& resources, services::ISaveLoadService& saves,
                              meta::ChampionService& champions, meta::BattleSkillService& battleSkills,
                              ITimeService& time, meta::IRuneStonesService& runeStones))
        : _resources(resources),
          _saves(saves),
          _champions(champions),
          _battleSkills(battleSkills),
          _time(time),
          _runeStones(runeStones) {}

    /// The battle pass belongs to a later environment.
    void Init(meta::IBattlePassService& battlePass);

    /// Saves once at the end. A failure stops the list, and what came before it stays applied.
    void ApplyRewards(const RewardList& rewards, services::SaveReason reason);
    void ApplyReward(const RewardData& reward, services::SaveReason reason);

private:
    void ApplyCustomReward(CustomRewardType type, int quantity);

    ResourceService& _resources;
    services::ISaveLoadService& _saves;
    meta::ChampionService& _champions;
    meta::BattleSkillService& _battleSkills;
    ITimeService& _time;
    meta::IRuneStonesService& _runeStones;
};

} // namespace data
