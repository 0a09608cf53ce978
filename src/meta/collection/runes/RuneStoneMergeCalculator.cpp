/*
 * Counts the stones that can be merged, by form and rarity, and turns groups of five into stones
 * of the next rarity. Two sets of counts are used. The running one, `_counts`, answers whether a
 * merge is possible and which stones it would take, and is kept up by added stones, slot changes
 * and full recounts. A merge doesn't rely on it: it counts the given stones again against the
 * saved collection, draws the new ones, removes the old ones, saves, and then rebuilds the running
 * counts.
 */
#include "meta/collection/runes/RuneStoneMergeCalculator.h"

#include "meta/collection/runes/RuneStoneRewardGenerator.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

void RuneStoneMergeCacheData::Add(const std::string& uid, int amount) {
    _amounts[uid] += amount;
    _totalAmount += amount;
}

// With stacks of 4 and 9 and five per merge, the total is 13 and `needed` starts at 10: the first
// stack gives 4, the second 6, and 3 stay behind. Stacks at zero or below give nothing.
void RuneStoneMergeCacheData::FillRunesToMerge(int runesPerMerge, Amounts& output) const {
    int needed = _totalAmount - _totalAmount % runesPerMerge;
    for (const auto& [uid, amount] : _amounts) {
        if (const int taken = std::min(amount, needed); taken > 0) {
            output.emplace_back(uid, taken);
            needed -= taken;
        }
    }
    if (needed > 0)
        Log::Error("RuneStoneMergeCacheData. Reminder: {0}, TotalAmount: {1}", needed, _totalAmount);
}

RuneStoneMergeCalculator::RuneStoneMergeCalculator(services::ISaveLoadService& saves, IRuneStonesService& runeStones,
                                                   RuneStoneRewardGenerator& generator)
    : _saves(saves), _runeStones(runeStones), _generator(generator) {
    // This only catches stones added from now on. The counts start empty, so stones already in the
    // collection enter them through `ReinitMergeCache`.
    Listen(runeStones.NewRuneStoneAdded, [this](const RuneSave& rune) { NewRuneAdded(rune); });
}

bool RuneStoneMergeCalculator::HasRunesToMerge() const {
    // The limit applies to one key at a time: three stones of one form and four of another make no
    // merge.
    return std::ranges::any_of(_counts,
                               [](const auto& entry) { return entry.second.TotalAmount() >= RunesToMergeCount; });
}

std::vector<RuneSave> RuneStoneMergeCalculator::GetRunesToMerge() const {
    RuneStoneMergeCacheData::Amounts amounts;
    for (const auto& [key, count] : _counts)
        count.FillRunesToMerge(RunesToMergeCount, amounts);

    std::vector<RuneSave> runes;
    // The counts must match the collection here, because each counted uid is looked up in it.
    for (const auto& [uid, amount] : amounts)
        runes.push_back(Section().Collection().at(uid).Clone(amount));
    return runes;
}

data::RewardList RuneStoneMergeCalculator::MergeRunesAndGenerateNewOnes(const std::vector<RuneSave>& runesToMerge) {
    data::RewardList newStones;
    RuneStoneMergeCacheData::Amounts consumed;
    std::vector<std::string> notes;
    // Counting again caps the request at what the collection still holds, so an outdated list
    // can't consume more than that.
    for (const auto& [key, count] : CountAvailable(runesToMerge)) {
        const int merges = count.TotalAmount() / RunesToMergeCount;
        if (merges == 0)
            continue;
        count.FillRunesToMerge(RunesToMergeCount, consumed);
        notes.push_back(fmt::format("RuneStoneMergeKey(FormId: {0}, Rarity: {1}):{2}", key.FormId, key.Rarity,
                                    merges * RunesToMergeCount));
        // `Count` leaves out the final rarity, so the highest key here is Diamond (6) and the
        // result never goes past Mythic (7).
        const auto nextRarity = static_cast<RuneStoneRarity>(static_cast<int>(key.Rarity) + 1);
        std::ranges::move(_generator.Generate(merges, nextRarity, key.FormId), std::back_inserter(newStones));
    }
    // Nothing has been removed or saved up to this point, so a request without a whole merge
    // changes nothing.
    if (newStones.empty())
        return {};

    for (const auto& [uid, amount] : consumed)
        Section().DecreaseOrRemoveRune(uid, amount);
    _saves.SaveProgress(services::SaveReason::RuneStonesMerged, fmt::format("{0}", fmt::join(notes, ", ")));
    // Removed stones are not reported to the running counts, so they have to be rebuilt.
    ReinitMergeCache();
    return newStones;
}

void RuneStoneMergeCalculator::ReinitMergeCache() {
    for (auto& [key, count] : _counts)
        count = {};
    for (const auto& [uid, stack] : Section().Collection())
        Count(_counts, stack, MergeableAmount(stack));
}

void RuneStoneMergeCalculator::InSlotRuneChanged(const RuneSave& runeSave, bool isPlacedInSlot) {
    Count(_counts, runeSave, isPlacedInSlot ? -1 : 1);
}

void RuneStoneMergeCalculator::NewRuneAdded(const RuneSave& runeSave) {
    Count(_counts, runeSave, runeSave.Quantity);
}

void RuneStoneMergeCalculator::Count(Counts& counts, const RuneSave& rune, int amount) {
    if (rune.Rarity < FinalRarity)
        counts[RuneStoneMergeKey::Of(rune)].Add(rune.Uid, amount);
}

int RuneStoneMergeCalculator::MergeableAmount(const RuneSave& stack) const {
    // Only one stone of a stack is held back for a slot: five stones with one in a slot leave
    // four, too few for a merge.
    return stack.Quantity - (_runeStones.IsRuneInSlot(stack.Uid) ? 1 : 0);
}

RuneStoneMergeCalculator::Counts RuneStoneMergeCalculator::CountAvailable(const std::vector<RuneSave>& runes) const {
    // Entries with the same uid are summed before the cap. Two entries of 3 from a stack of 4 thus
    // count as 4, not as 6.
    OrderedMap<std::string, int> wanted;
    for (const RuneSave& rune : runes)
        wanted[rune.Uid] += rune.Quantity;

    Counts counts;
    for (const auto& [uid, quantity] : wanted) {
        if (const RuneSave* stack = Section().Collection().Find(uid))
            Count(counts, *stack, std::min(quantity, MergeableAmount(*stack)));
    }
    return counts;
}

services::RuneStoneSaveData& RuneStoneMergeCalculator::Section() const {
    return _saves.Progress().RuneStones;
}

} // namespace meta
