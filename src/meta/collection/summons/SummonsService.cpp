/*
 * Decides which summons are on offer and turns a chosen one into rewards. GenerateRewards first
 * draws multipliers from the summon's bag and saves the bag, then the generator picks a random
 * unit for each of them. Purchase counts are separate from the draw: a limited summon sells out
 * only through SetSummonBought, which the caller has to call.
 */
#include "meta/collection/summons/SummonsService.h"

#include "data/resources/ResourceService.h"
#include "data/text/TagUtils.h"
#include "services/progress/PlayerProgress.h"

#include <algorithm>

namespace meta {

using data::WeightBagUtils;

namespace {

// Pools of other kinds fail here, or already in OwnedIds when the option also looks at the
// collection.
data::RewardData SoulsOf(UnitType unitType, int id, int quantity) {
    switch (unitType) {
    case UnitType::Champion: return {quantity, data::ChampionReward{id}};
    case UnitType::BattleSkill: return {quantity, data::BattleSkillReward{id}};
    default: Fail("Units of type {0} cannot be summoned", unitType);
    }
}

std::vector<int> OwnedIds(const services::PlayerProgress& progress, UnitType unitType) {
    switch (unitType) {
    case UnitType::Champion: return progress.Champions.Levels().Keys();
    case UnitType::BattleSkill: return progress.BattleSkills.BattleSkills().Keys();
    default: Fail("Units of type {0} cannot be summoned", unitType);
    }
}

/// A bag saved before the table's multipliers were changed is of no use.
bool FitsTable(const data::WeightBag<int>& bag, const SummonData& summon) {
    // Only the multipliers are compared. A bag saved under other weights but the same multipliers
    // is still used up.
    return bag.Data.Keys() == summon.MultiplierWeights.Keys();
}

} // namespace

bool SummonRewardsGenerator::CanGenerateFor(const SummonData& summon) const {
    const services::SummonsSaveData& section = _saves.Progress().Summons;
    // The larger count decides, and the two are not added. With BuyTimes 3, own 2 and parent 2
    // leave the summon on sale, while own 0 and parent 3 sell it out.
    const int boughtTimes = std::max(section.GetBoughtTimes(summon.Uid), section.GetBoughtTimes(summon.ParentUid));
    // A BuyTimes of 0 means no limit.
    if (summon.BuyTimes > 0 && boughtTimes >= summon.BuyTimes)
        return false;
    return std::ranges::any_of(summon.UnitsData, [&](const SummonUnitsData& pool) {
        return !GetPossibleUnitIds(pool, summon.OptionType).empty();
    });
}

std::vector<int> SummonRewardsGenerator::GetPossibleUnitIds(const SummonUnitsData& pool,
                                                            SummonOptionType optionType) const {
    // The ids are returned as the table has them, so one listed twice stays twice.
    if (optionType == SummonOptionType::PoolOnly)
        return pool.Ids;

    // Each unit enters once, or a unit both in the pool and owned would be drawn more often. Pool
    // 1, 2, 3 with owned 2, 5 gives 1, 2, 3, 5.
    std::vector<int> ids;
    for (const std::vector<int>& source : {pool.Ids, OwnedIds(_saves.Progress(), pool.Type)}) {
        for (const int id : source) {
            if (std::ranges::count(ids, id) == 0)
                ids.push_back(id);
        }
    }
    return ids;
}

// Every pool uses the whole list of multipliers. Two pools with units, multipliers 1, 1, 5 and a
// BaseCount of 10 give six rewards: 10, 10 and 50 souls from each pool.
data::RewardList SummonRewardsGenerator::GenerateRewards(const SummonData& summon,
                                                         const std::vector<int>& multipliers) const {
    data::RewardList rewards;
    for (const SummonUnitsData& pool : summon.UnitsData) {
        const std::vector<int> ids = GetPossibleUnitIds(pool, summon.OptionType);
        if (ids.empty())
            continue;
        for (const int multiplier : multipliers) {
            const int id = ids.at(Random::Range(0, static_cast<int>(ids.size())));
            // Multiplied in 64 bits first, so that a huge product is capped instead of
            // overflowing.
            rewards.push_back(SoulsOf(pool.Type, id, math::SaturateToInt(int64_t{multiplier} * summon.BaseCount)));
        }
    }
    return rewards;
}

SummonsService::SummonsService(services::ISaveLoadService& saves, SummonRewardsGenerator& generator,
                               SummonsConfig& summons, data::ResourceService& resources)
    : _saves(saves), _generator(generator), _summons(summons), _resources(resources) {
    // Drawing relies on a full bag having something in it, so bad weights stop the service from
    // being built. A summon with no weights at all fails as well, because all_of is true for an
    // empty list.
    for (const auto& [uid, summon] : summons.Data()) {
        const std::vector<int> weights = summon.MultiplierWeights.Values();
        if (std::ranges::any_of(weights, [](int weight) { return weight < 0; }))
            Fail("{0} Got negative capacity for summon bag {1}", data::TagUtils::GD, uid);
        if (std::ranges::all_of(weights, [](int weight) { return weight == 0; }))
            Fail("{0} All capacities iz zero for summon bag {1}", data::TagUtils::GD, uid);
    }
}

std::vector<const SummonData*> SummonsService::GetSummonsToShow() const {
    std::vector<const SummonData*> shown;
    // The pointers lead into the config's own data, so they are good only while that data stays in
    // place. Price plays no part here.
    for (const auto& [uid, summon] : _summons.Data()) {
        if (!summon.Unlock->IsLocked() && _generator.CanGenerateFor(summon))
            shown.push_back(&summon);
    }
    return shown;
}

bool SummonsService::HasSummonToBuy() const {
    return std::ranges::any_of(GetSummonsToShow(), [this](const SummonData* summon) { return CanBuySummon(*summon); });
}

bool SummonsService::CanBuySummon(const SummonData& summon) const {
    const auto* price = summon.Price.TryAs<data::RewardPrice>();
    // Any other kind of price ends up as null and counts as not affordable, so HasSummonToBuy
    // passes over it.
    const auto* resource = price ? price->Reward.TryAs<data::ResourceReward>() : nullptr;
    return resource && _resources.CanSpend(resource->ResourceType, price->Reward.Quantity);
}

// Not fit for a preview, since each call moves the saved bag on.
data::RewardList SummonsService::GenerateRewards(const SummonData& summon) {
    return _generator.GenerateRewards(summon, ExtractRewardMultipliers(summon));
}

void SummonsService::SetSummonBought(const SummonData& summon) {
    _saves.Progress().Summons.SetSummonBought(summon.Uid);
}

std::vector<int> SummonsService::ExtractRewardMultipliers(const SummonData& summon) {
    const bool hasGuarantee = summon.GuaranteedMultiplier > 0;
    // The guaranteed card takes one of the places: a SummonCount of 10 means nine draws and the
    // guarantee.
    const int drawCount = hasGuarantee ? summon.SummonCount - 1 : summon.SummonCount;

    services::SummonsSaveData& section = _saves.Progress().Summons;
    const data::WeightBag<int> fullBag{summon.MultiplierWeights};
    const data::WeightBag<int>* saved = section.TryGetBag(summon.Uid);
    // A copy, so the draws below reach the save only through SetBag.
    data::WeightBag<int> bag = saved && saved->Size() > 0 && FitsTable(*saved, summon) ? *saved : fullBag;

    std::vector<int> multipliers;
    for (int i = 0; i < drawCount; ++i) {
        // Checked before each draw, so a purchase may finish one bag and go on with a fresh one. A
        // bag emptied by the last draw is saved empty and replaced next time.
        if (bag.Size() <= 0)
            bag = fullBag;
        // Worked out anew each time because the previous draw changed the bag.
        const int heldBack =
            WeightBagUtils::GetTargetValueLimit(bag, summon.MultiplierWeights, summon.MultiplierDrawLimits);
        multipliers.push_back(WeightBagUtils::ExtractFromBag(bag, heldBack));
    }

    // The bag must be put back before saving, or the save would miss these draws.
    section.SetBag(summon.Uid, bag);
    _saves.SaveProgress(services::SaveReason::Summon,
                        fmt::format("Extract {0} item(s) from summon bag '{1}'. Final bag size: {2}", drawCount,
                                    summon.Uid, bag.Size()));
    // Added after the draws, so it comes last and takes nothing from the bag.
    if (hasGuarantee)
        multipliers.push_back(summon.GuaranteedMultiplier);
    return multipliers;
}

} // namespace meta
