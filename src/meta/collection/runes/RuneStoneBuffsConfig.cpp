/*
 * Reads the table of rune stone buffs and validates it. Each row becomes one RuneStoneBuffsData,
 * and the validator then looks across all rows for an open buff and for the right number of form
 * weights.
 */
#include "meta/collection/runes/RuneStoneBuffsConfig.h"

#include "data/unlocks/Unlocks.h"
#include "data/unlocks/UnlocksFactory.h"
#include "meta/collection/runes/RuneStoneUtils.h"

namespace meta {

RuneStoneBuffsData RuneStoneBuffsConfig::ParseData(const data::ConfigRow& row) const {
    // Columns are read by position, so their order in the table has to match these indices.
    return {.Id = row.Int(0),
            .Stats = data::EnumParser<battle::Stats>::Convert(row.Texts(1)),
            .EffectGroup = row.Enum<battle::EffectGroup>(2),
            .PartLinear = row.LevelTable(3),
            .FormWeights = row.Floats(4),
            .LocKey = row[5],
            .Unlock = data::UnlocksFactory::ParseUnlock(row[6])};
}

void RuneStoneBuffsConfigValidator::Validate() {
    TryShowError({CheckUnlocks(), CheckFormWeights()});
}

std::string RuneStoneBuffsConfigValidator::CheckUnlocks() const {
    // One buff without an unlock condition is enough to pass; the others may all be locked.
    const bool hasOpenBuff =
        std::ranges::any_of(_buffs.Data(), [](const auto& row) { return data::Empty::Is(row.second.Unlock); });
    return hasOpenBuff ? "" : "At least one 'Unlock' field of RuneStone buffs must be empty";
}

std::string RuneStoneBuffsConfigValidator::CheckFormWeights() const {
    // Gathers every offending id first, so that one message names them all, for example "3, 7".
    std::vector<int> ids;
    for (const auto& [id, buff] : _buffs.Data()) {
        if (std::ssize(buff.FormWeights) != RuneStoneUtils::FormsCount)
            ids.push_back(id);
    }
    if (ids.empty())
        return "";
    return fmt::format("'FormWeights' count is not equal to {0} for RuneStone buffs with ids: {1}",
                       RuneStoneUtils::FormsCount, fmt::join(ids, ", "));
}

} // namespace meta
