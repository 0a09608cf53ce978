/*
 * Reads the summons table, fills in what rows leave to their parents, and checks the multipliers.
 * ParseData handles a single row and cannot see the others, so inherited units wait for Complete,
 * which has the whole map. The validator works on the finished data and collects its complaints
 * about all summons before it shows them.
 */
#include "meta/collection/summons/SummonsConfig.h"

#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"
#include "data/unlocks/UnlocksFactory.h"

namespace meta {

using data::ParseUtils;

namespace {

// A blank cell means no pairs and never reaches the parser.
OrderedMap<int, int> ParsePairs(const data::ConfigRow& row, int column) {
    return row.IsBlank(column) ? OrderedMap<int, int>() : ParseUtils::StringToIntIntDictionary(row[column]);
}

/// "Champion:1:2:3,BattleSkill:1".
std::vector<SummonUnitsData> ParsePools(const std::vector<std::string>& texts) {
    std::vector<SummonUnitsData> pools;
    for (const std::string& text : texts) {
        // The first part names the type and the rest are ids: "Champion:1:2:3" gives a Champion
        // pool with 1, 2 and 3. A type alone gives a pool without ids.
        const std::vector<std::string> parts = ParseUtils::StringToParts(text, 1);
        SummonUnitsData& pool = pools.emplace_back(data::ParseEnum<UnitType>(parts[0]));
        for (size_t i = 1; i < parts.size(); ++i)
            pool.Ids.push_back(ParseUtils::StringToInt(parts[i]));
    }
    return pools;
}

// Strict: equal neighbours are reported too, one line for each bad pair. The values 1, 3, 3, 2
// give two lines, and fewer than two values give none.
std::string CheckAscending(const std::string& prefix, const std::vector<int>& values) {
    std::string message;
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i - 1] >= values[i])
            message +=
                fmt::format("{0}: must be ascending, but got '{1}' >= '{2}'\n", prefix, values[i - 1], values[i]);
    }
    return message;
}

std::string CheckDescending(const std::string& prefix, const std::vector<int>& values) {
    std::string message;
    for (size_t i = 1; i < values.size(); ++i) {
        if (values[i - 1] <= values[i])
            message +=
                fmt::format("{0}: must be descending, but got '{1}' <= '{2}'\n", prefix, values[i - 1], values[i]);
    }
    return message;
}

// With weights 1:70, 2:20 and 5:10, the weights below 5 add up to 90, so a limit of 5:89 passes
// and 5:90 is reported. The lowest multiplier has nothing below it, so even a limit of 0 on it is
// reported. The sum is 64-bit so that large weights cannot overflow it.
std::string CheckLimitsCanBeMet(const SummonData& summon) {
    std::string message;
    for (const auto& [multiplier, limit] : summon.MultiplierDrawLimits) {
        int64_t lowerWeights = 0;
        for (const auto& [other, weight] : summon.MultiplierWeights)
            lowerWeights += other < multiplier ? weight : 0;
        if (limit >= lowerWeights) {
            message += fmt::format("{0}: draw limit '{1}:{2}' must be lower than '{3}' (sum of weights, which "
                                   "multipliers are lower than '{1}')\n",
                                   summon.Uid, multiplier, limit, lowerWeights);
        }
    }
    return message;
}

// Shared by the parsing and by the error in Complete, so that the message names the column really
// read.
constexpr size_t UnitsColumn = 9;

} // namespace

// Cells are taken by position, so a column inserted into the table shifts the indices after it.
// Columns 3, 4, 6 and 9 may be blank.
SummonData SummonsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Uid = row[0],
            .Price = data::PriceFactory::Parse(row[1]),
            .BaseCount = row.Int(2),
            .MultiplierWeights = ParsePairs(row, 3),
            .MultiplierDrawLimits = ParsePairs(row, 4),
            .Bg = row[5],
            .ParentUid = row.IsBlank(6) ? "" : row[6],
            .GuaranteedMultiplier = row.Int(7),
            .SummonCount = row.Int(8),
            .UnitsData = row.IsBlank(UnitsColumn) ? std::vector<SummonUnitsData>() : ParsePools(row.Texts(UnitsColumn)),
            .OptionType = row.Enum<SummonOptionType>(10),
            .BuyTimes = row.Int(11),
            .Unlock = data::UnlocksFactory::ParseUnlock(row[12])};
}

void SummonsConfig::Complete(OrderedMap<std::string, SummonData>& summons) const {
    for (auto& [uid, summon] : summons) {
        if (!summon.UnitsData.empty())
            continue;
        // The parent may itself have inherited its units, but only if it comes earlier in the map,
        // because this same loop fills it. Otherwise its list is still empty here and loading
        // fails.
        const SummonData* parent = summon.ParentUid.empty() ? nullptr : summons.Find(summon.ParentUid);
        if (!parent || parent->UnitsData.empty())
            Fail("The summon '{0}' has no units: its cell '{1}' is empty, and it has no parent that has some", uid,
                 ColumnName(UnitsColumn));
        summon.UnitsData = parent->UnitsData;
    }
}

void SummonsConfigValidator::Validate() {
    // Kept apart so that the messages are grouped by kind of mistake and not by summon.
    std::string weights;
    std::string limits;
    std::string reach;
    for (const auto& [uid, summon] : _summons.Data()) {
        weights += CheckAscending(uid + " Weights keys", summon.MultiplierWeights.Keys());
        weights += CheckDescending(uid + " Weights values", summon.MultiplierWeights.Values());
        limits += CheckAscending(uid + " DrawLimits keys", summon.MultiplierDrawLimits.Keys());
        limits += CheckAscending(uid + " DrawLimits values", summon.MultiplierDrawLimits.Values());
        reach += CheckLimitsCanBeMet(summon);
    }
    TryShowError({weights, limits, reach});
}

} // namespace meta
