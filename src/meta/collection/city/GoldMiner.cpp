#include "meta/collection/city/GoldMiner.h"

#include "battle/frame/presets/Presets.h"
#include "battle/frame/presets/StaticDataService.h"
#include "framework/time/ITimeService.h"
#include "meta/collection/city/BuildingsConfig.h"
#include "services/progress/PlayerProgress.h"
#include "services/progress/SavedRange.h"

namespace meta {

using services::MineSaveData;

namespace {

constexpr std::string_view MineTimeField = services::CitySaveData::MineTimeField;
constexpr std::string_view ClaimTimeField = services::CitySaveData::ClaimTimeField;

} // namespace

void GoldMiner::Simulate() {
    const std::optional<int> level = _saves.Progress().City.TryGetBuildingLevel(BuildingType::GoldMine);
    if (!level)
        return;
    if (!MineData())
        MineData() = MineSaveData{_time.UtcNow(), _time.UtcNow()};
    MineSaveData& mine = *MineData();
    const MineSaveData saved = mine;
    bool isMineTimeRepaired = false;
    bool isClaimTimeRepaired = false;
    BringBackToNow(mine, isMineTimeRepaired, isClaimTimeRepaired);

    // A mine that was full when the progress was loaded is announced once too.
    const bool isFirstRun = std::exchange(_isFirstRun, false);
    if (isFirstRun)
        isClaimTimeRepaired = RepairGold(mine, *level) || isClaimTimeRepaired;
    // Each time repaired is told once, as the progress held it, with the value that it finally takes.
    if (isMineTimeRepaired)
        services::SavedRange::Report(MineTimeField, saved.LastMineTime.ToIso(), mine.LastMineTime.ToIso());
    if (isClaimTimeRepaired)
        services::SavedRange::Report(ClaimTimeField, saved.LastClaimTime.ToIso(), mine.LastClaimTime.ToIso());
    if (ClaimDurationEnded(mine) && !isFirstRun)
        return;
    Dig(mine, *level);
    if (ClaimDurationEnded(mine))
        OnGoldMined.Invoke(math::TruncateToInt(mine.AccumulatedGold));
}

void GoldMiner::OnGoldClaimed() {
    MineData() = MineSaveData{_time.UtcNow(), _time.UtcNow()};
    _saves.SaveProgress(services::SaveReason::GoldMined, "set claim gold and last mine time");
}

std::optional<MineSaveData>& GoldMiner::MineData() const {
    return _saves.Progress().City.Mine;
}

const data::PartLinearData& GoldMiner::GoldMineIncomePerMinute() const {
    const std::optional<BuildingSetup>& setup = _buildings[BuildingType::GoldMine].BuildingSetup;
    if (!setup)
        Fail("The gold mine has no characteristic");
    return data::PartLinearUtils::Get(setup->Characteristic);
}

bool GoldMiner::ClaimDurationEnded(const MineSaveData& mine) const {
    return mine.LastClaimTime + TimeSpan::FromSeconds(_staticData.GoldMinerPreset().ClaimInterval) <= mine.LastMineTime;
}

void GoldMiner::BringBackToNow(MineSaveData& mine, bool& isMineTimeRepaired, bool& isClaimTimeRepaired) const {
    // A mine counted ahead of now goes on from now, with the gold it holds and the room it had left.
    const DateTime now = _time.UtcNow();
    // A mine saved without its times, with times from before any save, or with ones beyond the calendar, starts from
    // now.
    for (auto [time, field, isRepaired] : {std::tuple{&mine.LastMineTime, MineTimeField, &isMineTimeRepaired},
                                           std::tuple{&mine.LastClaimTime, ClaimTimeField, &isClaimTimeRepaired}}) {
        if (*time < services::SavedRange::FirstSavedDay() || services::SavedRange::IsLeftToItsField(field)) {
            *time = now;
            *isRepaired = true;
        }
    }
    if (const DateTime minedUntil = NoLaterThanNow(mine.LastMineTime, now); minedUntil < mine.LastMineTime) {
        const TimeSpan ahead = mine.LastMineTime - minedUntil;
        mine.LastMineTime = minedUntil;
        // The claim moves back with it, but not to before any save was written: a mining time far ahead, such as one
        // in year 10000, was damaged, and says nothing of the claim.
        if (const DateTime claim = mine.LastClaimTime - ahead; claim >= services::SavedRange::FirstSavedDay())
            mine.LastClaimTime = claim;
    }
    mine.LastClaimTime = NoLaterThanNow(mine.LastClaimTime, now);
}

bool GoldMiner::RepairGold(MineSaveData& mine, int level) const {
    // A full mine holds the steps of one claim interval. Its sums of floats may pass that by a rounding error, which
    // is its own and no damage.
    const battle::GoldMinerPreset& preset = _staticData.GoldMinerPreset();
    const float stepGold = preset.GainTickInterval * GoldMineIncomePerMinute().GetByLevel(level) / 60;
    const float capacity = std::ceil(preset.ClaimInterval / preset.GainTickInterval) * stepGold;
    constexpr float RoundingSlack = 1e-3F;
    const float slack = capacity * RoundingSlack;
    if (mine.AccumulatedGold > capacity + slack || mine.AccumulatedGold < 0)
        services::SavedRange::Bound(mine.AccumulatedGold, 0.F, capacity, "City.Mine.AccumulatedGold");

    // What the mine still digs before it is full must fit beside its gold, or a claim would pay more than a full
    // mine. When it does not, the claim is put as far back as makes the mine full at its capacity.
    const DateTime claimEnd = mine.LastClaimTime + TimeSpan::FromSeconds(preset.ClaimInterval);
    const double stepsLeft = std::max(
        0.0, std::ceil((claimEnd - mine.LastMineTime).TotalSeconds() / static_cast<double>(preset.GainTickInterval)));
    const float room = capacity - mine.AccumulatedGold;
    if (stepGold <= 0 || static_cast<float>(stepsLeft) * stepGold <= room + slack)
        return false;
    const auto stepsInRoom = static_cast<int64_t>(std::floor(room / stepGold));
    const DateTime claim = mine.LastMineTime + TimeSpan::FromSeconds(preset.GainTickInterval) * stepsInRoom -
                           TimeSpan::FromSeconds(preset.ClaimInterval);
    mine.LastClaimTime = claim;
    return true;
}

void GoldMiner::Dig(MineSaveData& mine, int level) const {
    const float stepSeconds = _staticData.GoldMinerPreset().GainTickInterval;
    const TimeSpan step = TimeSpan::FromSeconds(stepSeconds);
    const DateTime now = _time.UtcNow();
    int64_t steps = 0;
    for (; !ClaimDurationEnded(mine) && now > mine.LastMineTime + step; ++steps)
        mine.LastMineTime = mine.LastMineTime + step;
    // Added in one go, because thousands of small additions would lose gold to rounding.
    if (steps > 0)
        mine.AccumulatedGold +=
            static_cast<float>(steps) * stepSeconds * GoldMineIncomePerMinute().GetByLevel(level) / 60;
}

} // namespace meta
