#pragma once

#include "data/config/BaseConfig.h"
#include "data/prices/PriceData.h"
#include "data/unlocks/IUnlock.h"

namespace meta {

/// The sprites of lots, groups and offers are named from this folder on.
inline constexpr const char* BankSpritesFolder = "BankLots/";

struct BankLotVisualData {
    /// A tree under "Prefabs/BankLots/".
    std::string Prefab;
    /// For a reward that is neither a unit nor a rune stone.
    std::string RewardSprite;
    std::string BgSprite;

    FIELDS(Prefab, RewardSprite, BgSprite)
};

struct BankLotData {
    std::string LotId;
    std::string GroupId;
    data::PriceData Price;
    /// The lot's view shows the first.
    data::RewardList Rewards;
    /// No limit unless it is positive.
    int DailyBuyLimit = 0;
    /// A lot without one is not shown.
    std::optional<BankLotVisualData> Visual;
    /// The lot that this one replaces while one of its `PromoActions` runs.
    std::string BaseLotId;
    /// If positive, it is shown struck out beside the quantity.
    int BaseLotQuantity = 0;
    std::vector<std::string> PromoActions;
};

/// The lots of the bank's primary page.
class BankLotsConfig final : public data::BaseConfig<std::string, BankLotData, &BankLotData::LotId> {
    BankLotData ParseData(const data::ConfigRow& row) const override;
};

struct BankLotGroupVisualData {
    std::string TitleBg;

    FIELDS(TitleBg)
};

struct BankLotGroupData {
    std::string GroupId;
    /// The highest stands at the top.
    int SortPriority = 0;
    int LotsPerLine = 0;
    data::UnlockPtr Unlock;
    /// A group without one is not shown.
    std::optional<BankLotGroupVisualData> Visual;
};

/// The shelves on which the bank's lots stand.
class BankLotGroupsConfig final : public data::BaseConfig<std::string, BankLotGroupData, &BankLotGroupData::GroupId> {
    BankLotGroupData ParseData(const data::ConfigRow& row) const override;
};

struct DailyLotData {
    std::string Id;
    data::PriceData Price;
    /// Random ones are drawn together with the day's set.
    data::RewardList Rewards;
    /// The lots of one slot compete for it by weight.
    int SlotNumber = 0;
    float Weight = 0;
    data::UnlockPtr Unlock;
    std::optional<BankLotVisualData> Visual;
};

/// The lots from which each day's set is drawn.
class DailyLotsConfig final : public data::BaseConfig<std::string, DailyLotData> {
    DailyLotData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
