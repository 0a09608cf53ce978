#pragma once

#include "data/config/BaseConfig.h"
#include "data/prices/PriceData.h"
#include "data/unlocks/IUnlock.h"
#include "engine/core/Cron.h"

namespace meta {

struct OfferGroupData {
    std::string Id;
    /// Groups that follow each other share a type, and at most one of them is active.
    std::string Type;
    /// The first group of a type that has one is where the type starts.
    data::UnlockPtr StartUnlock;
    std::vector<std::string> OfferIds;
    /// In days; a schedule overrides it.
    float Duration = 0;
    int Priority = 0;
    /// The groups that follow when this one is bought out, and when its time runs out.
    std::string BuyTransitionId;
    std::string TimeoutTransitionId;
    /// While either is locked the group can be neither entered nor moved on from. The hard one also closes it.
    data::UnlockPtr SoftLock;
    data::UnlockPtr HardLock;
    bool CanBeReopened = false;
    /// The group starts a new period, in which each offer can be bought once, whenever this fires.
    std::optional<CronSchedule> CrontabSchedule;

    bool IsRefreshable() const { return CrontabSchedule.has_value(); }
};

/// How offers start, end and follow each other.
class OfferGroupsConfig final : public data::BaseConfig<std::string, OfferGroupData> {
public:
    void Parse(const data::TableRows& rows) override;

    /// In order of first appearance.
    const std::vector<std::string>& GetGroupTypes() const { return _groupTypes; }
    const OrderedMap<std::string, const OfferGroupData*>& GetStartGroupsByTypes() const { return _startGroups; }

private:
    OfferGroupData ParseData(const data::ConfigRow& row) const override;

    std::vector<std::string> _groupTypes;
    OrderedMap<std::string, const OfferGroupData*> _startGroups;
};

/// Where the trees of an offer's view and of its push button lie.
inline constexpr const char* OfferViewsFolder = "OfferViews/";
inline constexpr const char* OfferButtonsFolder = "OfferViews/Buttons/";

/// The texts are localization keys. Whatever is blank is hidden.
struct OfferLotVisualData {
    std::string TitleLoc;
    std::string ViewDescr;
    /// On the sale badge.
    std::string PimpText;
    /// Whether the offer's view in the bank shows its rewards.
    bool IsShowRewards = false;
    std::string BgArt;

    FIELDS(TitleLoc, ViewDescr, PimpText, IsShowRewards, BgArt)
};

struct OfferLotData {
    static constexpr int Unlimited = -1;

    std::string LotId;
    data::PriceData Price;
    /// In a group without a schedule.
    int BuyTimes = 0;
    data::RewardList Rewards;
    /// Its trees: under "Prefabs/BankLots/", "OfferViews/" and "OfferViews/Buttons/".
    std::string LotPrefabName;
    std::string ViewName;
    std::string PushButtonName;
    std::string PushButtonText;
    /// If positive, the offer pops up and has a button in the main window; the highest comes first.
    int PushPriority = 0;
    OfferLotVisualData Visual;

    bool HasRandomRewards() const;
};

/// What each offer costs, gives and looks like.
class OfferLotsConfig final : public data::BaseConfig<std::string, OfferLotData, &OfferLotData::LotId> {
    OfferLotData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
