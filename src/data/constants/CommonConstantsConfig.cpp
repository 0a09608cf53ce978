/*
 * Gives typed access to a table of constants, where each accessor ties one key to the parser of
 * its text. Simple values go through helpers such as Int, Float and Unlock, and composite ones
 * through Read with a parser built here or taken from a factory. Accessors that return a reference
 * rely on Read to keep the parsed value alive. Durations given as floats pass through Minutes or
 * Hours, which round them to whole milliseconds.
 */
#include "data/constants/CommonConstantsConfig.h"

#include "battle/effects/EffectTypes.h"
#include "battle/frame/stats/Stats.h"
#include "battle/frame/tables/MonsterTypes.h"
#include "data/rewards/RewardFactory.h"
#include "data/unlocks/UnlocksFactory.h"

namespace data {
namespace {

/// A parser of "Name:value,Name:value", where the names are those of `E`.
template <class E, class ValueParser>
auto ByEnum(ValueParser parseValue) {
    // The value parser is captured by copy, because the returned lambda outlives this call.
    // StringToDictionary cuts each item at its first ':' only, so the parser receives everything
    // after it, further colons included. A name that occurs twice fails, and so does an empty
    // text, whose single empty item has no second part.
    return [parseValue](const std::string& text) {
        return ParseUtils::StringToDictionary(text, ParseEnum<E>, parseValue);
    };
}

// One plain function of a text, which can serve both as the value parser of ByEnum and for the
// weighted lists.
RewardData ParseReward(std::string_view text) {
    return RewardFactory::CreateReward(text);
}

OrderedMap<int, OnlyHireDraw> ParseOnlyHireDraws(std::string_view text) {
    OrderedMap<int, OnlyHireDraw> draws;
    for (const std::string& item : ParseUtils::StringToStringArray(text)) {
        const std::vector<std::string> parts = ParseUtils::StringToParts(item, 3);
        // The first number is the key and the other two form the draw: "3:2:0.5" stores {2, 0.5}
        // under 3. Parts after the third are ignored.
        draws.Set(ParseUtils::StringToInt(parts[0]),
                  {ParseUtils::StringToInt(parts[1]), ParseUtils::StringToFloat(parts[2])});
    }
    return draws;
}

std::vector<std::vector<PriceData>> ParsePriceLists(std::string_view text) {
    std::vector<std::vector<PriceData>> lists;
    for (const std::string& item : ParseUtils::StringToStringArray(text))
        lists.push_back(PriceFactory::ParseList(item, '|'));
    return lists;
}

std::vector<WeightedReward> ParseWeightedRewards(std::string_view text) {
    std::vector<WeightedReward> rewards;
    for (const std::string& item : ParseUtils::StringToStringArray(text)) {
        // The limit of two parts keeps a reward that has colons of its own in one piece:
        // "10:Gold:5" gives the number 10 and the reward text "Gold:5". Without it the reward
        // would be cut down to "Gold".
        const std::vector<std::string> parts = ParseUtils::StringToParts(item, 2, 2);
        rewards.push_back({ParseUtils::StringToInt(parts[0]), ParseReward(parts[1])});
    }
    return rewards;
}

/// A float has too few digits to be trusted below the millisecond.
TimeSpan ToWholeMilliseconds(TimeSpan span) {
    // As a float, 0.1 is slightly more than a tenth, so 0.1 hours comes to about 360000.005
    // milliseconds; rounding brings it back to 360000.
    return TimeSpan::FromMilliseconds(std::round(span.TotalMilliseconds()));
}

} // namespace

const OrderedMap<ResourceType, int>& CommonConstantsConfig::ResourceStartAmounts() const {
    return Amounts("resource_start_amounts");
}

const OrderedMap<ResourceType, int>& CommonConstantsConfig::ResourceMaxLimits() const {
    return Amounts("resource_max_limits");
}

const OrderedMap<ResourceType, TimeSpan>& CommonConstantsConfig::ResourceRestoreCooldowns() const {
    // These cooldowns are whole minutes, since StringToMinutes reads an int, while the Minutes
    // helper below reads a float.
    return Read("resource_restore_cooldowns_minutes", ByEnum<ResourceType>(ParseUtils::StringToMinutes));
}

const OrderedMap<ResourceType, int>& CommonConstantsConfig::ResourceRestoreAmounts() const {
    return Amounts("resource_restore_amounts");
}

const PartLinearData& CommonConstantsConfig::BattleEnergyLimitPartlinear() const {
    return LevelTable("battle_energy_limit_partlinear");
}

int CommonConstantsConfig::BattleEnergyPrice() const {
    return Int("battle_energy_price");
}

const std::vector<int>& CommonConstantsConfig::DefaultChampions() const {
    return Ints("default_champions");
}

const std::vector<int>& CommonConstantsConfig::DefaultBattleSkills() const {
    return Ints("default_battle_skills");
}

const OrderedMap<battle::StatTypes, PartLinearData>& CommonConstantsConfig::RarityScalesUnits() const {
    // The cell gives a level table's id for each stat, and Get resolves it, so the level tables
    // must be registered before this is read. A blank or unknown id fails. The map holds its
    // tables by value, which is cheap because copies share their levels.
    return Read("rarity_scales_units", ByEnum<battle::StatTypes>(PartLinearUtils::Get));
}

const OrderedMap<battle::StatTypes, PartLinearData>& CommonConstantsConfig::RarityScalesSummons() const {
    return Read("rarity_scales_summons", ByEnum<battle::StatTypes>(PartLinearUtils::Get));
}

const OrderedMap<battle::EffectTypeId, PartLinearData>& CommonConstantsConfig::RarityScalesSkillsEffects() const {
    return Read("rarity_scales_skills_effects", ByEnum<battle::EffectTypeId>(PartLinearUtils::Get));
}

const OrderedMap<battle::MonsterType, RewardData>& CommonConstantsConfig::DefeatedEnemyInfoRewards() const {
    // Rewards in this cell may contain colons but no commas, since a comma begins the next enemy
    // type.
    return Read("defeated_enemy_info_rewards", ByEnum<battle::MonsterType>(ParseReward));
}

const UnlockPtr& CommonConstantsConfig::SquadBattleSkillTabUnlock() const {
    return Unlock("squad_battle_skill_tab_unlock");
}

float CommonConstantsConfig::BaseMovementSpeed() const {
    return Float("base_movement_speed");
}

float CommonConstantsConfig::WaveBarDelay() const {
    return Float("wave_bar_delay");
}

float CommonConstantsConfig::ElementDamageIncreaseValue() const {
    return Float("element_damage_increase_value");
}

const PartLinearData& CommonConstantsConfig::BattlePointsPartLinear() const {
    return LevelTable("battle_points_partlinear");
}

const PartLinearData& CommonConstantsConfig::BattlePointsLimit() const {
    return LevelTable("battle_points_limit_partlinear");
}

const UnlockPtr& CommonConstantsConfig::BattleBackButtonUnlock() const {
    return Unlock("battle_back_button_unlock");
}

const UnlockPtr& CommonConstantsConfig::BattleSpeedButtonUnlock() const {
    return Unlock("battle_speed_button_unlock");
}

const std::vector<WeightedReward>& CommonConstantsConfig::BattleExtraRewardWeights() const {
    // The result is a list and not a map, so equal numbers may repeat and the order of the cell is
    // kept.
    return Read("battle_extra_reward_weights", ParseWeightedRewards);
}

const UnlockPtr& CommonConstantsConfig::BattleExtraRewardUnlock() const {
    return Unlock("battle_extra_reward_unlock");
}

const std::vector<int>& CommonConstantsConfig::BattleCardsInitialPool() const {
    return Ints("battle_cards_initial_pool");
}

const OrderedMap<int, OnlyHireDraw>& CommonConstantsConfig::BattleCardsOnlyHireChampDraws() const {
    return Read("battle_cards_only_hire_champ_draws", ParseOnlyHireDraws);
}

float CommonConstantsConfig::BattleCardsDrawWeightScale() const {
    return Float("battle_cards_draw_weight_scale");
}

float CommonConstantsConfig::EvolveBattleCardWeightScale() const {
    return Float("evolve_battle_card_weight_scale");
}

int CommonConstantsConfig::BattleSkillHealMinCardsDraw() const {
    return Int("battle_skill_heal_min_cards_draw");
}

float CommonConstantsConfig::BattleSkillHealFirstTryChanceScale() const {
    return Float("battle_skill_heal_first_try_chance_scale");
}

float CommonConstantsConfig::BattleSkillHealReplayChanceScale() const {
    return Float("battle_skill_heal_replay_chance_scale");
}

const UnlockPtr& CommonConstantsConfig::RerollButtonUnlock() const {
    return Unlock("battle_reroll_button_unlock");
}

const UnlockPtr& CommonConstantsConfig::RerollAdButtonUnlock() const {
    return Unlock("battle_ad_reroll_button_unlock");
}

const PriceData& CommonConstantsConfig::RerollPriceMain() const {
    return Read("reroll_price_main", PriceFactory::Parse);
}

const PriceData& CommonConstantsConfig::RerollPriceReserve() const {
    return Read("reroll_price_reserve", PriceFactory::Parse);
}

TimeSpan CommonConstantsConfig::RerollAdHoursCooldown() const {
    // Reads a whole number of hours, so it needs none of the rounding that Hours applies to a
    // float.
    return TimeSpan::FromHours(Int("reroll_ad_hours_cooldown"));
}

const OrderedMap<app::MainBottomButtonType, UnlockPtr>& CommonConstantsConfig::MainButtonsShowUnlocks() const {
    // A button that the cell does not name has no entry in the map, so a caller has to allow for a
    // missing key.
    return Read("main_buttons_show_unlocks", ByEnum<app::MainBottomButtonType>(UnlocksFactory::ParseUnlock));
}

const OrderedMap<app::MainBottomButtonType, UnlockPtr>& CommonConstantsConfig::MainButtonsUnfadeUnlocks() const {
    return Read("main_buttons_unfade_unlocks", ByEnum<app::MainBottomButtonType>(UnlocksFactory::ParseUnlock));
}

const OrderedMap<app::MainExtraButtonType, UnlockPtr>& CommonConstantsConfig::MainButtonsExtraUnlocks() const {
    // This key is not in the snake case of the others. It has to match the spelling in the table,
    // so changing it here alone would look for a different constant.
    return Read("MainButtonsExtraUnlocks", ByEnum<app::MainExtraButtonType>(UnlocksFactory::ParseUnlock));
}

int CommonConstantsConfig::OfferButtonsLimit() const {
    return Int("offer_buttons_limit");
}

TimeSpan CommonConstantsConfig::PushWindowCommonCooldown() const {
    return Minutes("push_window_common_cooldown_minutes");
}

const std::vector<std::vector<PriceData>>& CommonConstantsConfig::FastRaidPrices() const {
    return Read("fast_raid_prices", ParsePriceLists);
}

TimeSpan CommonConstantsConfig::ShiftOfGameDayStart() const {
    return Hours("shift_of_game_day_start_hours");
}

TimeSpan CommonConstantsConfig::BattlePassDuration() const {
    // Whole days, read as an int.
    return TimeSpan::FromDays(Int("battle_pass_duration"));
}

DateTime CommonConstantsConfig::BattlePassStartDate(DateTime now) const {
    return Read("battle_pass_start_date",
                [now](const std::string& text) { return ParseUtils::ParseDateTime(text, now); });
}

bool CommonConstantsConfig::HasBattlePassStartDate() const {
    const std::string key = "battle_pass_start_date";
    // Reads the raw text and parses it without a fallback, so a key with an unreadable date counts
    // as having none. The test for the key comes first, so that at() is not asked for one that is
    // absent.
    return Data().contains(key) && ParseUtils::TryParseDateTime(Data().at(key));
}

TimeSpan CommonConstantsConfig::DailyLotRefreshCooldown() const {
    return Hours("daily_lot_refresh_cooldown_hours");
}

TimeSpan CommonConstantsConfig::FirstNoviceRewardDelayHours() const {
    return Hours("first_novice_reward_delay_hours");
}

const UnlockPtr& CommonConstantsConfig::BattleLostAdsUnlock() const {
    return Unlock("battle_lost_ads_unlock");
}

const RewardList& CommonConstantsConfig::BattleLostAdsRewards() const {
    // The whole cell goes to the factory uncut, so the format of the list is the factory's to
    // decide.
    return Read("battle_lost_ads_rewards",
                [](const std::string& text) { return RewardFactory::CreateRewardList(text); });
}

int CommonConstantsConfig::BattleLostAdsTokensLimit() const {
    return Int("battle_lost_ads_tokens_limit");
}

TimeSpan CommonConstantsConfig::BattleLostAdsTokenCooldown() const {
    return Minutes("battle_lost_ads_token_cooldown_minutes");
}

TimeSpan CommonConstantsConfig::BattleLostAdsRefreshCooldown() const {
    return Hours("battle_lost_ads_refresh_cooldown_hours");
}

const OrderedMap<ResourceType, int>& CommonConstantsConfig::Amounts(std::string_view key) const {
    // Shared by the start amounts, the limits and the restore amounts, which therefore have one
    // format, such as "Gold:5". Resources left out of the cell are absent from the map rather than
    // 0.
    return Read(key, ByEnum<ResourceType>(ParseUtils::StringToInt));
}

const UnlockPtr& CommonConstantsConfig::Unlock(std::string_view key) const {
    return Read(key, UnlocksFactory::ParseUnlock);
}

TimeSpan CommonConstantsConfig::Minutes(std::string_view key) const {
    // Fractions are allowed: "0.5" gives 30000 milliseconds.
    return ToWholeMilliseconds(TimeSpan::FromMinutes(Float(key)));
}

TimeSpan CommonConstantsConfig::Hours(std::string_view key) const {
    // Works as Minutes does, so "1.5" gives 5400000 milliseconds.
    return ToWholeMilliseconds(TimeSpan::FromHours(Float(key)));
}

} // namespace data
