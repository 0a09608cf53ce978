#pragma once

#include "data/rewards/RewardData.h"
#include "meta/collection/runes/RuneStonesService.h"

namespace meta {

class RuneStoneRewardGenerator;

/// Stones merge with those of the same key.
struct RuneStoneMergeKey {
    int FormId = 0;
    RuneStoneRarity Rarity{};

    static RuneStoneMergeKey Of(const RuneSave& rune) { return {rune.FormId, rune.Rarity}; }
    auto operator<=>(const RuneStoneMergeKey&) const = default;
};

/// How many stones of each stack of one key may be merged: all but the one in a slot.
class RuneStoneMergeCacheData {
public:
    /// Uids with a number of stones each.
    using Amounts = std::vector<std::pair<std::string, int>>;

    /// `amount` is negative when a stone goes into a slot.
    void Add(const std::string& uid, int amount);
    /// Appends as many whole merges as there are stones for, from the oldest stacks first.
    void FillRunesToMerge(int runesPerMerge, Amounts& output) const;
    int TotalAmount() const { return _totalAmount; }

private:
    OrderedMap<std::string, int> _amounts;
    int _totalAmount = 0;
};

/// Merges five stones of one form and rarity into one of the next rarity. It keeps running counts, because badges
/// often ask whether a merge is possible.
class RuneStoneMergeCalculator final : public Owner {
public:
    static constexpr int RunesToMergeCount = 5;
    static constexpr RuneStoneRarity FinalRarity = RuneStoneRarity::Mythic;

    INJECT(RuneStoneMergeCalculator(services::ISaveLoadService& saves, IRuneStonesService& runeStones,
                                    RuneStoneRewardGenerator& generator));

    bool HasRunesToMerge() const;
    /// Copies of stacks, each with the quantity that the next merge takes from it.
    std::vector<RuneSave> GetRunesToMerge() const;
    /// Consumes whole merges of the listed stones, as far as they are still there. The caller grants the new ones.
    data::RewardList MergeRunesAndGenerateNewOnes(const std::vector<RuneSave>& runesToMerge);

    /// Counts afresh. Needed after any change but an added stone or one reported to `InSlotRuneChanged`.
    void ReinitMergeCache();
    void InSlotRuneChanged(const RuneSave& runeSave, bool isPlacedInSlot);

private:
    using Counts = OrderedMap<RuneStoneMergeKey, RuneStoneMergeCacheData>;

    void NewRuneAdded(const RuneSave& runeSave);
    static void Count(Counts& counts, const RuneSave& rune, int amount);
    int MergeableAmount(const RuneSave& stack) const;
    Counts CountAvailable(const std::vector<RuneSave>& runes) const;
    services::RuneStoneSaveData& Section() const;

    services::ISaveLoadService& _saves;
    IRuneStonesService& _runeStones;
    RuneStoneRewardGenerator& _generator;
    Counts _counts;
};

} // namespace meta
