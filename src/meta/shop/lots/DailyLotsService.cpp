/*
 * Draws the day's set of lots, stores it in the player's progress and answers questions about it.
 * A draw picks one lot per slot, fixes its random rewards and saves them, and reads rebuild the
 * rewards from that save. Two dates in the same section govern when a new set is due: one for the
 * new game day and one for the manual refresh cooldown.
 */
#include "meta/shop/lots/DailyLotsService.h"

#include "data/constants/CommonConstantsConfig.h"
#include "data/rewards/RewardFactory.h"
#include "framework/collections/RandomExtensions.h"
#include "framework/time/ITimeService.h"
#include "meta/progression/rewards/RandomRewardGenerator.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"

namespace meta {

using services::SaveReason;

namespace {

const DailyLotData& DrawLot(const std::vector<const DailyLotData*>& slot) {
    std::vector<float> weights;
    for (const DailyLotData* lot : slot)
        weights.push_back(lot->Unlock->IsLocked() ? 0 : lot->Weight);
    return *slot.at(static_cast<size_t>(RandomExtensions::GetRandomIndexByWeight(weights)));
}

} // namespace

OrderedMap<std::string, data::RewardList> DailyLotsService::GeneratedLots() {
    if (auto lots = SavedLots(); !lots.empty())
        return lots;
    // The new set is read back from the save, so the caller gets what was stored. The result can
    // still be empty, for instance when the table has no lots.
    GenerateRewardSaves();
    return SavedLots();
}

bool DailyLotsService::IsBought(const std::string& lotId) const {
    return Section().LotSaves().at(lotId).IsBought;
}

bool DailyLotsService::IsOnSale(const std::string& lotId) const {
    // The order matters: IsBought looks the lot up with at(), which needs it to be in the saved
    // set.
    return Section().LotSaves().contains(lotId) && !IsBought(lotId);
}

bool DailyLotsService::CanClaimFreeReward() {
    return std::ranges::any_of(GeneratedLots().Keys(),
                               [this](const std::string& lotId) { return IsFreeLot(lotId) && !IsBought(lotId); });
}

void DailyLotsService::SetBought(const std::string& lotId) {
    Section().SetLotBought(lotId);
    _saves.SaveProgress(SaveReason::BankDailyLotBought, lotId);
}

TimeSpan DailyLotsService::NewDayRefreshRemainTime() {
    const DateTime now = _time.UtcNow();
    return KeptNextDayRefresh(now) - now;
}

void DailyLotsService::UpdateNextGameDayRefreshDate() {
    Section().SetNextDateOfDayRefresh(_time.StartOfGameDay().AddDays(1));
}

TimeSpan DailyLotsService::ManualRefreshRemainTime() {
    const DateTime now = _time.UtcNow();
    return KeptNextManualRefresh(now) - now;
}

void DailyLotsService::ManualRefreshRewards() {
    // The cooldown is set before the draw because the draw is what asks for the save. In the
    // reverse order that save would miss the new date.
    Section().SetNextDateOfManualRefresh(_time.UtcNow() + _constants.DailyLotRefreshCooldown());
    GenerateRewardSaves();
}

DateTime DailyLotsService::KeptNextDayRefresh(DateTime now) {
    // Without this bound, a date stored while the clock ran ahead would hold the refresh back for
    // more than a day.
    Section().SetNextDateOfDayRefresh(NextTimeWithinPeriod(Section().NextDateOfDayRefresh(), now, TimeSpan::FromDays(1),
                                                           _time.StartOfGameDay().AddDays(1)));
    return Section().NextDateOfDayRefresh();
}

DateTime DailyLotsService::KeptNextManualRefresh(DateTime now) {
    const TimeSpan cooldown = _constants.DailyLotRefreshCooldown();
    // The bound follows the present cooldown. If it was cut from 8 hours to 4, a date still 7
    // hours ahead is pulled back to within 4.
    Section().SetNextDateOfManualRefresh(
        NextTimeWithinPeriod(Section().NextDateOfManualRefresh(), now, cooldown, now + cooldown));
    return Section().NextDateOfManualRefresh();
}

services::DailyLotsSaveData& DailyLotsService::Section() const {
    return _saves.Progress().DailyLots;
}

/// Leaves out a lot that the table no longer has, and one for which nothing could be drawn.
OrderedMap<std::string, data::RewardList> DailyLotsService::SavedLots() const {
    OrderedMap<std::string, data::RewardList> lots;
    for (const auto& [lotId, saved] : Section().LotSaves()) {
        if (!_config.Find(lotId))
            continue;
        // The entry is created by the first reward, so a lot with no saved rewards gets none and a
        // returned list is never empty. Callers rely on this when they take the front.
        for (const data::RewardSave& reward : saved.RewardSaves)
            lots[lotId].push_back(data::RewardFactory::CreateReward(reward));
    }
    return lots;
}

void DailyLotsService::GenerateRewardSaves() {
    OrderedMap<int, std::vector<const DailyLotData*>> slots;
    for (const auto& [id, lot] : _config.Data())
        slots[lot.SlotNumber].push_back(&lot);

    // The old set has to go first, or its lots would stay beside the new ones.
    Section().ClearGeneratedRewards();
    for (const auto& [number, slot] : slots) {
        const DailyLotData& lot = DrawLot(slot);
        std::vector<data::RewardSave> rewards;
        // Random rewards are settled here and stored, so the player sees the same contents until
        // the next draw.
        for (const data::RewardData& reward : _generator.Generate(lot.Rewards))
            rewards.push_back(reward.GetSave());
        Section().AddReward(lot.Id, std::move(rewards));
    }
    _saves.SaveProgress(SaveReason::BankDailyLotsRefreshed, "");
}

} // namespace meta
