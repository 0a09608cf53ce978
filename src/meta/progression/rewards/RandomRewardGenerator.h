#pragma once

#include "data/rewards/RewardData.h"

namespace meta {

class BattleSkillService;
class ChampionService;
class RuneStoneRewardGenerator;

/// Replaces each random reward of a list, in its place, by what is drawn for it.
class RandomRewardGenerator {
public:
    INJECT(RandomRewardGenerator(ChampionService& champions, BattleSkillService& battleSkills,
                                 RuneStoneRewardGenerator& runeStones))
        : _champions(champions), _battleSkills(battleSkills), _runeStones(runeStones) {}

    /// A random unit gives nothing to a player who owns none of its kind.
    data::RewardList Generate(const data::RewardList& rewards) const;

private:
    ChampionService& _champions;
    BattleSkillService& _battleSkills;
    RuneStoneRewardGenerator& _runeStones;
};

} // namespace meta
