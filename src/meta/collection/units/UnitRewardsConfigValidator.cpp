/*
 * Validate goes through the summon pools and the tables that hand out rewards, and looks up the
 * units they name in the units' own tables. CheckSummons yields the first three messages; then the
 * check lambda builds one RewardedUnits for each reward column, feeds it the rows and appends its
 * two messages. The messages gather in one list that goes to TryShowError once, at the end, so a
 * single run covers all these tables instead of stopping at the first missing id.
 */
#include "meta/collection/units/UnitRewardsConfigValidator.h"

#include "battle/session/skills/BattleSkillsConfig.h"
#include "battle/units/turrets/TurretsConfig.h"
#include "data/config/MissingNames.h"
#include "meta/collection/champions/ChampionsConfig.h"
#include "meta/collection/summons/SummonsConfig.h"
#include "meta/progression/battlepass/BattlePassStepsConfig.h"
#include "meta/progression/daily/NoviceRewardsService.h"
#include "meta/progression/quests/QuestsConfig.h"
#include "meta/progression/roadmap/RoadMapStepsConfig.h"
#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "meta/shop/purchases/InAppLotsConfig.h"
#include "meta/shop/recharge/RechargesConfig.h"

namespace meta {
namespace {

using data::MissingNames;

/// The champions and battle skills that the rewards of one table give.
class RewardedUnits {
public:
    // Keeps references to the two unit tables, so it must not outlive them. The source table
    // serves only here, for its label.
    RewardedUnits(const data::IConfigParser& source, const std::string& rowLabel, const ChampionsConfig& champions,
                  const battle::BattleSkillsConfig& skills)
        : _champions(champions),
          _skills(skills),
          _missingChampions(data::TableLabel(source.ConfigName()), rowLabel, data::TableLabel(champions.ConfigName())),
          _missingSkills(data::TableLabel(source.ConfigName()), rowLabel, data::TableLabel(skills.ConfigName())) {}

    // The row key becomes text once per row, as tables may key their rows by different types. A
    // reward that is neither a champion nor a battle skill is passed over. A reward of 10 for a
    // champion 3 that has no row is reported as Champion:10:3, quantity first and id second.
    void Check(const auto& row, std::string_view column, const data::RewardList& rewards) {
        const std::string rowText = fmt::format("{0}", row);
        for (const data::RewardData& reward : rewards) {
            // As the cell writes it.
            if (const auto* champion = reward.TryAs<data::ChampionReward>())
                _missingChampions.Expect(_champions.Find(champion->ChampionId) != nullptr, rowText, column,
                                         fmt::format("Champion:{0}:{1}", reward.Quantity, champion->ChampionId));
            if (const auto* skill = reward.TryAs<data::BattleSkillReward>())
                _missingSkills.Expect(_skills.Find(skill->BattleSkillId) != nullptr, rowText, column,
                                      fmt::format("BattleSkill:{0}:{1}", reward.Quantity, skill->BattleSkillId));
        }
    }

    // Adds both messages whether or not a unit was missing.
    void AddMessages(std::vector<std::string>& messages) const {
        messages.push_back(_missingChampions.Message());
        messages.push_back(_missingSkills.Message());
    }

private:
    const ChampionsConfig& _champions;
    const battle::BattleSkillsConfig& _skills;
    MissingNames _missingChampions;
    MissingNames _missingSkills;
};

} // namespace

void UnitRewardsConfigValidator::Validate() {
    std::vector<std::string> messages = CheckSummons();
    // Generic, because each table has its own row type; rewardsOf picks the reward column out of a
    // row. A new RewardedUnits for each call keeps the missing names of one column apart from
    // those of the next.
    const auto check = [&](const auto& table, const std::string& rowLabel, std::string_view column,
                           const auto& rewardsOf) {
        RewardedUnits units(table, rowLabel, _champions, _skills);
        for (const auto& [key, row] : table.Data())
            units.Check(key, column, rewardsOf(row));
        units.AddMessages(messages);
    };
    // Each picker returns its list by value, and that copy lives until Check returns. The pass is
    // checked twice, as its rows have two reward columns; with the nine tables below that makes 11
    // checks, so 3 + 11 * 2 = 25 messages.
    check(_battlePass, "step", "CommonRewards", [](const BattlePassStepDto& step) { return step.CommonRewards; });
    check(_battlePass, "step", "PremiumRewards", [](const BattlePassStepDto& step) { return step.PremiumRewards; });
    check(_roadMap, "step", "Rewards", [](const RoadMapStepData& step) { return step.Rewards; });
    check(_quests, "quest", "Rewards", [](const QuestData& quest) { return quest.Rewards; });
    check(_chests, "chest", "Rewards", [](const ChestData& chest) { return chest.Rewards; });
    check(_inApps, "lot", "Rewards", [](const InAppLotData& lot) { return lot.Rewards; });
    check(_bankLots, "lot", "Rewards", [](const BankLotData& lot) { return lot.Rewards; });
    check(_dailyLots, "lot", "Rewards", [](const DailyLotData& lot) { return lot.Rewards; });
    check(_offerLots, "lot", "Rewards", [](const OfferLotData& lot) { return lot.Rewards; });
    check(_recharges, "recharge", "Rewards", [](const RechargeData& recharge) { return recharge.Rewards; });
    check(_dailyRewards, "day", "Rewards", [](const DailyRewardData& day) { return day.Rewards; });
    TryShowError(messages);
}

std::vector<std::string> UnitRewardsConfigValidator::CheckSummons() const {
    const std::string source = data::TableLabel(_summons.ConfigName());
    // One collector for each kind of unit, since the same id may exist in one unit table and be
    // absent from another.
    MissingNames champions(source, "summon", data::TableLabel(_champions.ConfigName()));
    MissingNames skills(source, "summon", data::TableLabel(_skills.ConfigName()));
    MissingNames turrets(source, "summon", data::TableLabel(_turrets.ConfigName()));
    for (const auto& [uid, summon] : _summons.Data()) {
        for (const SummonUnitsData& pool : summon.UnitsData) {
            for (const int id : pool.Ids) {
                const std::string value = fmt::format("{0}:{1}", pool.Type, id);
                // There is no default case: a kind added to UnitType needs its own case here, or
                // its ids would go unchecked.
                switch (pool.Type) {
                case UnitType::Champion:
                    champions.Expect(_champions.Find(id) != nullptr, uid, "UnitsData", value);
                    break;
                case UnitType::BattleSkill: skills.Expect(_skills.Find(id) != nullptr, uid, "UnitsData", value); break;
                case UnitType::Turret: turrets.Expect(_turrets.Find(id) != nullptr, uid, "UnitsData", value); break;
                }
            }
        }
    }
    return {champions.Message(), skills.Message(), turrets.Message()};
}

} // namespace meta
