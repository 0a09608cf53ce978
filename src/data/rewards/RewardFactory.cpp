/*
 * Builds rewards from configuration texts and from saves. A list is split into single texts, a
 * text into type, quantity and parameter, and the type then decides how the parameter is read: as
 * an id, an enum name or a rune stone's three parts. Saves take a separate path that copies typed
 * fields, except for rune stones, whose rarity is stored as text.
 */
#include "data/rewards/RewardFactory.h"

#include "data/config/EnumParser.h"
#include "data/config/ParseUtils.h"

namespace data {
namespace {

/// "form:rarity:buff|buff"
RuneStoneReward ParseRuneStone(std::string_view parameter) {
    const std::vector<std::string> parts = ParseUtils::StringToParts(parameter, 3);
    return {ParseUtils::StringToInt(parts[0]), ParseEnum<meta::RuneStoneRarity>(parts[1]),
            ParseUtils::StringToIntArray(parts[2], '|')};
}

// Reads what RewardData::GetSave writes: the form from SubtypeId, and the rarity and buffs from a
// text such as the rarity followed by "|3,7". The separators differ from those in ParseRuneStone,
// where colons part the fields and bars part the buffs, so the two readers cannot stand in for
// each other.
RuneStoneReward ReadRuneStone(const RewardSave& save) {
    const std::string parameters = save.SubtypeParams.value_or("");
    const std::vector<std::string> parts = ParseUtils::StringToStringArray(parameters, '|');
    // Absent parameters have become an empty text and end here too, before parts[1] is read.
    if (parts.size() < 2)
        Fail("The stored rune stone '{0}' has no buffs", parameters);
    return {save.SubtypeId, ParseEnum<meta::RuneStoneRarity>(parts[0]), ParseUtils::StringToIntArray(parts[1])};
}

} // namespace

// A comma ends a reward here, so a parameter cannot contain one; the buffs of a rune stone are
// joined by bars instead.
RewardList RewardFactory::CreateRewardList(std::string_view text) {
    return CreateRewardList(ParseUtils::StringToStringArray(text));
}

RewardList RewardFactory::CreateRewardList(const std::vector<std::string>& texts) {
    RewardList rewards;
    for (const std::string& text : texts) {
        if (!text.empty())
            rewards.push_back(CreateReward(text));
    }
    return rewards;
}

RewardData RewardFactory::CreateReward(std::string_view text) {
    // The split must stop at the third part, because a rune stone's parameter has colons of its
    // own: in "RuneStone:1:5:rarity:3|7" the parameter is "5:rarity:3|7", which ParseRuneStone
    // divides further.
    const std::vector<std::string> parts = ParseUtils::StringToParts(text, 3, 3);
    const auto type = ParseEnum<RewardType>(parts[0]);
    return CreateReward(type, ParseUtils::StringToInt(parts[1]), parts[2]);
}

RewardData RewardFactory::CreateReward(RewardType type, int quantity, std::string_view parameter) {
    switch (type) {
    case RewardType::Resource: return {quantity, ResourceReward{ParseEnum<ResourceType>(parameter)}};
    case RewardType::Champion: return {quantity, ChampionReward{ParseUtils::StringToInt(parameter)}};
    case RewardType::BattleSkill: return {quantity, BattleSkillReward{ParseUtils::StringToInt(parameter)}};
    case RewardType::Custom: return {quantity, CustomReward{ParseEnum<CustomRewardType>(parameter)}};
    case RewardType::RandomChampion:
        return {quantity, RandomChampionReward{ParseEnum<RandomRewardParamType>(parameter)}};
    case RewardType::RandomBattleSkill:
        return {quantity, RandomBattleSkillReward{ParseEnum<RandomRewardParamType>(parameter)}};
    case RewardType::RuneStone: return {quantity, ParseRuneStone(parameter)};
    case RewardType::RandomRuneStone:
        return {quantity, RandomRuneStoneReward{ParseEnum<meta::RuneStoneRarity>(parameter)}};
    default: Fail("Unprocessed reward type {0}", type);
    }
}

// For resources, champions, skills and custom rewards the typed field counts, and the copy in
// SubtypeId is not looked at.
RewardData RewardFactory::CreateReward(const RewardSave& save) {
    switch (save.Type) {
    case RewardType::Resource: return {save.Quantity, ResourceReward{save.ResourceType}};
    case RewardType::Champion: return {save.Quantity, ChampionReward{save.ChampionId}};
    case RewardType::BattleSkill: return {save.Quantity, BattleSkillReward{save.BattleSkillId}};
    case RewardType::Custom: return {save.Quantity, CustomReward{save.CustomType}};
    case RewardType::RuneStone: return {save.Quantity, ReadRuneStone(save)};
    // The stored rarity name has the same form as the parameter in a text, so the text overload
    // can parse it.
    case RewardType::RandomRuneStone: return CreateReward(save.Type, save.Quantity, save.SubtypeParams.value_or(""));
    case RewardType::RandomChampion:
    // RewardData::GetSave refuses these two kinds as well, so it cannot have produced such a save.
    case RewardType::RandomBattleSkill: Fail("Can't create {0} from save - it doesn't savable", save.Type);
    default: Fail("Unprocessed reward save type {0}", save.Type);
    }
}

} // namespace data
