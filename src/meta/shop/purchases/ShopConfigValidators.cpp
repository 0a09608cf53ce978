/*
 * Cross-checks the shop tables by id and reports the mismatches as text. Both validators work by
 * elimination: a check removes the ids that it has matched from a working copy, and what is left
 * over is reported by the check after it, so their order matters. Each check returns an empty
 * string when it finds nothing wrong. The texts of one validator go to TryShowError together, so
 * one run shows all of its findings.
 */
#include "meta/shop/purchases/ShopConfigValidators.h"

#include "meta/shop/lots/BankLotsConfig.h"
#include "meta/shop/offers/OfferConfigs.h"
#include "meta/shop/purchases/InAppLotsConfig.h"

#include <fmt/ranges.h>

namespace meta {

namespace {

/// The premium road-map window sells these straight from the in-app table.
constexpr std::string_view RoadMapLotPrefix = "roadmap_";

// The part that rows of the in-app, offer and bank tables have in common, copied out so that they
// can be compared whatever their row type.
struct PriceAndRewards {
    data::PriceData Price;
    data::RewardList Rewards;

    // `message` must come in empty, because the result is read from whether anything was added to
    // it. The checks don't stop at the first difference, so a lot with another price and other
    // rewards gets both lines. Amounts are compared only when both prices are in real money; for
    // other kinds the type alone counts.
    bool IsSame(const PriceAndRewards& other, std::string& message) const {
        if (Price.Type() != other.Price.Type())
            message += fmt::format(" - price types: {0} vs {1}\n", Price.Type(), other.Price.Type());

        const auto* real = Price.TryAs<data::RealPrice>();
        const auto* otherReal = other.Price.TryAs<data::RealPrice>();
        if (real && otherReal && real->Price != otherReal->Price)
            message += fmt::format(" - price amounts: {0} vs {1}\n", real->Price, otherReal->Price);

        // The rewards get a string of their own, since IsSameRewards judges by emptiness too and
        // would take an earlier price line for a reward difference.
        if (std::string rewards; !IsSameRewards(other.Rewards, "   - ", rewards))
            message += " - " + rewards + "\n";
        return message.empty();
    }

    // Compares by position, so the same rewards in another order count as different: A, B against
    // B, A gives a line for number 1 and a line for number 2, if A and B differ in signature.
    bool IsSameRewards(const data::RewardList& otherRewards, std::string_view rowPrefix, std::string& message) const {
        if (Rewards.size() != otherRewards.size()) {
            // Lists of different length are not compared further, which also keeps the index below
            // within both of them.
            message = fmt::format("rewards count: {0} vs {1}\n", Rewards.size(), otherRewards.size());
            return false;
        }
        for (size_t i = 0; i < Rewards.size(); ++i) {
            const data::RewardData& own = Rewards[i];
            const data::RewardData& other = otherRewards[i];
            if (!own.IsSameSignature(other)) {
                // Rewards are numbered from 1 in the report, so index 0 appears as number 1.
                message += fmt::format("{0} reward num {1}: '{2}' vs '{3}'\n", rowPrefix, i + 1, own.ToString(),
                                       other.ToString());
            } else if (own.Quantity != other.Quantity) {
                message += fmt::format("{0} reward num {1} quantities: {2} vs {3}\n", rowPrefix, i + 1, own.Quantity,
                                       other.Quantity);
            }
        }
        return message.empty();
    }
};

using Lots = OrderedMap<std::string, PriceAndRewards>;

template <class Table>
Lots LotsOf(const Table& table, std::optional<data::PriceType> onlyType = {}) {
    Lots lots;
    for (const auto& [id, row] : table.Data()) {
        // Without `onlyType` every row is taken; with it, only the rows whose price is of that
        // type.
        if (!onlyType || row.Price.Type() == onlyType)
            lots.Add(id, {row.Price, row.Rewards});
    }
    return lots;
}

/// Takes each lot that it finds out of `inApps`.
std::string CheckForSameLots(Lots& inApps, const Lots& lots, std::string_view typeName) {
    std::string message;
    for (const auto& [id, lot] : lots) {
        // Points into `inApps`, so it may be used only until the erase at the end of the loop
        // body.
        const PriceAndRewards* inApp = inApps.Find(id);
        if (!inApp)
            message += fmt::format("{0} '{1}' not found in in-app lots\n", typeName, id);
        else if (std::string differences; !inApp->IsSame(lot, differences))
            message += fmt::format("Has diffs between InAppLot and {0} with key'{1}':\n{2}", typeName, id, differences);
        // A lot that differs is taken out as well, so that it is not reported a second time as
        // unknown. For an id that was not found this does nothing.
        inApps.erase(id);
    }
    return message;
}

// Expects what is left after the offer and bank passes. With "roadmap_1" and "gems" left, only
// "gems" is reported, and the count is 1.
std::string CheckForUnknownInApps(const Lots& inApps) {
    std::vector<std::string> ids = inApps.Keys();
    std::erase_if(ids, [](const std::string& id) { return id.starts_with(RoadMapLotPrefix); });
    if (ids.empty())
        return {};
    return fmt::format("InAppLots not found in other lots: {0}\n{1}", ids.size(), fmt::join(ids, " "));
}

// Expects the list after CheckForUnusedOfferIds has taken the known offers out of it. An id is
// left here if it has no offer, or if it was listed more often than once.
std::string CheckForMissingOffers(const std::vector<std::string>& leftIds) {
    if (leftIds.empty())
        return {};
    return fmt::format("'OfferIds' from OfferGroups config that not found in OfferLots config: {0}\n{1}",
                       leftIds.size(), fmt::join(leftIds, " "));
}

} // namespace

void InAppLotsConfigValidator::Validate() {
    // A working copy that the following checks shrink; the config itself stays as it is.
    Lots inApps = LotsOf(_inAppLots);
    const std::string offers = CheckForSameLots(inApps, LotsOf(_offerLots), "OfferLot");
    // Runs on what the offers have left, so an id that is in both tables is reported here as not
    // found. Bank lots with other kinds of price are passed over, as they need no in-app lot.
    const std::string bank = CheckForSameLots(inApps, LotsOf(_bankLots, data::PriceType::Real), "BankLot");
    TryShowError({offers, bank, CheckForUnknownInApps(inApps)});
}

void OfferGroupsConfigValidator::Validate() {
    // Repeated ids are kept on purpose of the check: the second copy is what reveals an offer that
    // is in two groups.
    std::vector<std::string> listedIds;
    for (const auto& [id, group] : _groups.Data())
        listedIds.insert(listedIds.end(), group.OfferIds.begin(), group.OfferIds.end());

    // Has to run before CheckForMissingOffers, which reads what this call leaves in the list.
    const std::string unused = CheckForUnusedOfferIds(listedIds);
    TryShowError({unused, CheckForMissingOffers(listedIds), CheckForStartUnlockInGroupTypes()});
}

std::string OfferGroupsConfigValidator::CheckForUnusedOfferIds(std::vector<std::string>& listedIds) const {
    std::string ids;
    for (const auto& [id, lot] : _lots.Data()) {
        // Removes one occurrence only. With offers a, b, c and the listed ids a, a, b, the result
        // names c as unused and the list keeps one a, which is then reported as missing.
        if (const auto listed = std::ranges::find(listedIds, id); listed != listedIds.end())
            listedIds.erase(listed);
        else
            ids += id + " ";
    }
    return ids.empty() ? ids : "Ids from OfferLots that not used it OfferGroups: " + ids;
}

// Looks up each group type among the types that have a start group, and names those without one.
std::string OfferGroupsConfigValidator::CheckForStartUnlockInGroupTypes() const {
    std::string types;
    for (const std::string& type : _groups.GetGroupTypes()) {
        if (!_groups.GetStartGroupsByTypes().contains(type))
            types += type + " ";
    }
    return types.empty() ? types : "OfferGroup types MUST HAVE StartUnlocks: " + types;
}

} // namespace meta
