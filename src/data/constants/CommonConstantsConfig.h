#pragma once

#include "app/menu/MainButtonTypes.h"
#include "data/config/BaseConfigConstants.h"
#include "data/prices/PriceData.h"
#include "data/unlocks/IUnlock.h"

namespace battle {
enum class EffectTypeId;
enum class MonsterType;
enum class StatTypes;
} // namespace battle

namespace data {

/// When a draw of battle cards offers nothing but champions to hire.
struct OnlyHireDraw {
    int MaxOccupiedSlots = 0;
    float Chance = 0;
};

struct WeightedReward {
    int Weight = 0;
    RewardData Reward;
};

/// The tunable constants of the whole game.
class CommonConstantsConfig final : public BaseConfigConstants {
public:
    // Resources
    const OrderedMap<ResourceType, int>& ResourceStartAmounts() const;
    const OrderedMap<ResourceType, int>& ResourceMaxLimits() const;
    const OrderedMap<ResourceType, TimeSpan>& ResourceRestoreCooldowns() const;
    const OrderedMap<ResourceType, int>& ResourceRestoreAmounts() const;
    const PartLinearData& BattleEnergyLimitPartlinear() const;
    int BattleEnergyPrice() const;

    // Units
    const std::vector<int>& DefaultChampions() const;
    const std::vector<int>& DefaultBattleSkills() const;
    const OrderedMap<battle::StatTypes, PartLinearData>& RarityScalesUnits() const;
    const OrderedMap<battle::StatTypes, PartLinearData>& RarityScalesSummons() const;
    const OrderedMap<battle::EffectTypeId, PartLinearData>& RarityScalesSkillsEffects() const;
    const OrderedMap<battle::MonsterType, RewardData>& DefeatedEnemyInfoRewards() const;
    const UnlockPtr& SquadBattleSkillTabUnlock() const;

    // Battle
    float BaseMovementSpeed() const;
    float WaveBarDelay() const;
    float ElementDamageIncreaseValue() const;
    const PartLinearData& BattlePointsPartLinear() const;
    const PartLinearData& BattlePointsLimit() const;
    const UnlockPtr& BattleBackButtonUnlock() const;
    const UnlockPtr& BattleSpeedButtonUnlock() const;
    const std::vector<WeightedReward>& BattleExtraRewardWeights() const;
    const UnlockPtr& BattleExtraRewardUnlock() const;

    // Battle cards
    const std::vector<int>& BattleCardsInitialPool() const;
    /// By the number of the draw.
    const OrderedMap<int, OnlyHireDraw>& BattleCardsOnlyHireChampDraws() const;
    float BattleCardsDrawWeightScale() const;
    float EvolveBattleCardWeightScale() const;
    int BattleSkillHealMinCardsDraw() const;
    float BattleSkillHealFirstTryChanceScale() const;
    float BattleSkillHealReplayChanceScale() const;
    const UnlockPtr& RerollButtonUnlock() const;
    const UnlockPtr& RerollAdButtonUnlock() const;
    const PriceData& RerollPriceMain() const;
    const PriceData& RerollPriceReserve() const;
    TimeSpan RerollAdHoursCooldown() const;

    // Main menu
    const OrderedMap<app::MainBottomButtonType, UnlockPtr>& MainButtonsShowUnlocks() const;
    const OrderedMap<app::MainBottomButtonType, UnlockPtr>& MainButtonsUnfadeUnlocks() const;
    const OrderedMap<app::MainExtraButtonType, UnlockPtr>& MainButtonsExtraUnlocks() const;
    int OfferButtonsLimit() const;
    TimeSpan PushWindowCommonCooldown() const;
    /// One list of prices for each further raid of the day.
    const std::vector<std::vector<PriceData>>& FastRaidPrices() const;

    // Calendar
    TimeSpan ShiftOfGameDayStart() const;
    TimeSpan BattlePassDuration() const;
    /// `now`, the game's time, at the first read, if the table gives no date.
    DateTime BattlePassStartDate(DateTime now) const;
    /// Whether the table gives a date of its own for the first season.
    bool HasBattlePassStartDate() const;
    TimeSpan DailyLotRefreshCooldown() const;
    TimeSpan FirstNoviceRewardDelayHours() const;

    // The reward for watching an advert after a lost battle
    const UnlockPtr& BattleLostAdsUnlock() const;
    const RewardList& BattleLostAdsRewards() const;
    int BattleLostAdsTokensLimit() const;
    TimeSpan BattleLostAdsTokenCooldown() const;
    TimeSpan BattleLostAdsRefreshCooldown() const;

private:
    const OrderedMap<ResourceType, int>& Amounts(std::string_view key) const;
    const UnlockPtr& Unlock(std::string_view key) const;
    TimeSpan Minutes(std::string_view key) const;
    TimeSpan Hours(std::string_view key) const;
};

} // namespace data
