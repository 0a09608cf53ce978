/*
 * Declares the validator that looks up unit ids from rewards and summons in the unit tables. The
 * constructor only stores references to the tables, and nothing is read from them until Validate
 * runs, which starts with CheckSummons and then goes through the reward tables.
 */
#pragma once

#include "data/config/BaseConfigValidator.h"
#include "framework/Prelude.h"

namespace battle {
// Forward declarations are enough here, as the class holds only references; the source file needs
// the full types to read the rows.
class BattleSkillsConfig;
class TurretsConfig;
} // namespace battle

namespace meta {

class BankLotsConfig;
class BattlePassStepsConfig;
class ChampionsConfig;
class ChestsConfig;
class DailyLotsConfig;
class DailyRewardsConfig;
class InAppLotsConfig;
class OfferLotsConfig;
class QuestsConfig;
class RechargesConfig;
class RoadMapStepsConfig;
class SummonsConfig;

/// Checks that the champions and battle skills that rewards give, and the units that summons draw, exist.
class UnitRewardsConfigValidator final : public data::BaseConfigValidator {
public:
    INJECT(UnitRewardsConfigValidator(
        ChampionsConfig& champions, battle::BattleSkillsConfig& skills, battle::TurretsConfig& turrets,
        SummonsConfig& summons, BattlePassStepsConfig& battlePass, RoadMapStepsConfig& roadMap, QuestsConfig& quests,
        ChestsConfig& chests, InAppLotsConfig& inApps, BankLotsConfig& bankLots, DailyLotsConfig& dailyLots,
        OfferLotsConfig& offerLots, RechargesConfig& recharges, DailyRewardsConfig& dailyRewards))
        : _champions(champions),
          _skills(skills),
          _turrets(turrets),
          _summons(summons),
          _battlePass(battlePass),
          _roadMap(roadMap),
          _quests(quests),
          _chests(chests),
          _inApps(inApps),
          _bankLots(bankLots),
          _dailyLots(dailyLots),
          _offerLots(offerLots),
          _recharges(recharges),
          _dailyRewards(dailyRewards) {}

    void Validate() override;

private:
    // Returns exactly three messages, for champions, battle skills and turrets in that order.
    std::vector<std::string> CheckSummons() const;

    // These are references, so the tables must outlive the validator.
    ChampionsConfig& _champions;
    battle::BattleSkillsConfig& _skills;
    // Used only for summons; the reward checks look up champions and battle skills alone.
    battle::TurretsConfig& _turrets;
    SummonsConfig& _summons;
    BattlePassStepsConfig& _battlePass;
    RoadMapStepsConfig& _roadMap;
    QuestsConfig& _quests;
    ChestsConfig& _chests;
    InAppLotsConfig& _inApps;
    BankLotsConfig& _bankLots;
    DailyLotsConfig& _dailyLots;
    OfferLotsConfig& _offerLots;
    RechargesConfig& _recharges;
    DailyRewardsConfig& _dailyRewards;
};

} // namespace meta
