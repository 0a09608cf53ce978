/*
 * Turns rows of three config tables into typed records for the bank's lots, their groups and the
 * daily lots. Cells are read by position, so the column order of each table is part of the
 * contract: inserting a column means renumbering the indices after it. Prices, rewards and unlocks
 * go through shared factories.
 */
#include "meta/shop/lots/BankLotsConfig.h"

#include "data/config/JsonUtils.h"
#include "data/rewards/RewardFactory.h"
#include "data/unlocks/UnlocksFactory.h"

namespace meta {

BankLotData BankLotsConfig::ParseData(const data::ConfigRow& row) const {
    return {.LotId = row[0],
            .GroupId = row[1],
            .Price = data::PriceFactory::Parse(row[2]),
            .Rewards = data::RewardFactory::CreateRewardList(row[3]),
            .DailyBuyLimit = row.Int(4),
            .Visual = row.JsonCell<BankLotVisualData>(5),
            .BaseLotId = row[6],
            .BaseLotQuantity = row.Int(7),
            .PromoActions = row.Texts(8)};
}

BankLotGroupData BankLotGroupsConfig::ParseData(const data::ConfigRow& row) const {
    return {.GroupId = row[0],
            .SortPriority = row.Int(1),
            .LotsPerLine = row.Int(2),
            .Unlock = data::UnlocksFactory::ParseUnlock(row[3]),
            .Visual = row.JsonCell<BankLotGroupVisualData>(4)};
}

// There is no group column here, so the price sits in column 1, not in column 2 as for a bank lot.
DailyLotData DailyLotsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row[0],
            .Price = data::PriceFactory::Parse(row[1]),
            .Rewards = data::RewardFactory::CreateRewardList(row[2]),
            .SlotNumber = row.Int(3),
            .Weight = row.Float(4),
            .Unlock = data::UnlocksFactory::ParseUnlock(row[5]),
            .Visual = row.JsonCell<BankLotVisualData>(6)};
}

} // namespace meta
