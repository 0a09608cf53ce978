/*
 * Reads the tables of offer groups and offer lots into typed rows, cell by cell in column order.
 * Parsing the groups also builds two indexes, the types and the group each type starts with, which
 * the updater walks to start offers.
 */
#include "meta/shop/offers/OfferConfigs.h"

#include "data/rewards/RewardFactory.h"
#include "data/rewards/RewardUtils.h"
#include "data/unlocks/Unlocks.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/shop/promotions/TimeUtils.h"

namespace meta {

void OfferGroupsConfig::Parse(const data::TableRows& rows) {
    BaseConfig::Parse(rows);
    // The start groups are pointers into Data(), so both indexes are rebuilt each time, after the
    // base class has parsed the rows.
    _groupTypes.clear();
    _startGroups.clear();
    for (const auto& [id, group] : Data()) {
        if (std::ranges::find(_groupTypes, group.Type) == _groupTypes.end())
            _groupTypes.push_back(group.Type);
        // If two groups of a type have a start unlock, TryAdd keeps the one met first.
        if (!data::Empty::Is(group.StartUnlock))
            _startGroups.TryAdd(group.Type, &group);
    }
}

OfferGroupData OfferGroupsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row[0],
            .Type = row[1],
            .StartUnlock = data::UnlocksFactory::ParseUnlock(row[2]),
            .OfferIds = row.Texts(3),
            .Duration = TimeUtils::EndlessIfNegative(row.Float(4)),
            .Priority = row.Int(5),
            .BuyTransitionId = row[6],
            .TimeoutTransitionId = row[7],
            .SoftLock = data::UnlocksFactory::ParseUnlock(row[8]),
            .HardLock = data::UnlocksFactory::ParseUnlock(row[9]),
            .CanBeReopened = row.Bool(10),
            .CrontabSchedule = data::ParseUtils::ParseCrontab(row[11])};
}

// One random reward is enough for OfferGroupsService to draw and save the whole list.
bool OfferLotData::HasRandomRewards() const {
    return std::ranges::any_of(
        Rewards, [](const data::RewardData& reward) { return data::RewardUtils::IsRandomReward(reward); });
}

// A BuyTimes of -1 sets no limit. A visual cell that yields no value gives the defaults, whose
// blank texts are hidden.
OfferLotData OfferLotsConfig::ParseData(const data::ConfigRow& row) const {
    return {.LotId = row[0],
            .Price = data::PriceFactory::Parse(row[1]),
            .BuyTimes = row.Int(2),
            .Rewards = data::RewardFactory::CreateRewardList(row[3]),
            .LotPrefabName = row[4],
            .ViewName = row[5],
            .PushButtonName = row[6],
            .PushButtonText = row[7],
            .PushPriority = row.Int(8),
            .Visual = row.JsonCell<OfferLotVisualData>(9).value_or(OfferLotVisualData())};
}

} // namespace meta
