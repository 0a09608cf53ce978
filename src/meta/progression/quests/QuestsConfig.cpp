/*
 * Turns rows of the quest, condition and chest tables into data structures, and offers lookups
 * over them. Columns are read by position, so the order of columns in a table and the indices here
 * must change together.
 */
#include "meta/progression/quests/QuestsConfig.h"

#include "data/config/JsonUtils.h"
#include "data/rewards/RewardFactory.h"

namespace meta {
namespace {

// Cells may carry quotes and spaces around or between their parts. This strips them everywhere, so
// it suits keys and reward lists but not text meant for display.
std::string WithoutQuotesAndSpaces(std::string cell) {
    std::erase_if(cell, [](char letter) { return letter == '"' || letter == ' '; });
    return cell;
}

data::RewardList ParseRewards(const std::string& cell) {
    return data::RewardFactory::CreateRewardList(WithoutQuotesAndSpaces(cell));
}

QuestConditionsData ParseConditions(const data::ConfigRow& row, size_t column) {
    // The raw cell is parsed, since JSON needs its quotes. The dereference below relies on Fail
    // not returning.
    auto conditions = row.JsonCell<QuestConditionsData>(column);
    if (!conditions)
        Fail("'{0}' is not a list of quest conditions", row[column]);
    return std::move(*conditions);
}

TextData ParseText(const std::string& cell) {
    const std::vector<std::string> pieces = strings::Split(WithoutQuotesAndSpaces(cell), ',');
    // The first piece is the key and the rest name conditions: "quest_key, battles, chests" gives
    // the key quest_key and the values battles and chests. A cell with a key alone gives no
    // values.
    return {.Key = pieces.at(0), .ValuesKeys = {pieces.begin() + 1, pieces.end()}};
}

} // namespace

const QuestConditionData* QuestConditionsData::Find(const std::string& name) const {
    // The first match wins. The pointer leads into Conditions and is valid only while that vector
    // is unchanged.
    const auto found = std::ranges::find(Conditions, name, &QuestConditionData::Name);
    return found != Conditions.end() ? &*found : nullptr;
}

QuestData QuestsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row.Int(0),
            .Name = row[1],
            .ConditionsData = ParseConditions(row, 2),
            .InfoText = ParseText(row[3]),
            .Icon = row[4],
            .Rewards = ParseRewards(row[5]),
            .CardButtonViewState = row.Enum<QuestCardButtonViewState>(6)};
}

QuestConditionConfigData QuestConditionsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Name = row[0], .Type = row.Enum<ConditionType>(1)};
}

std::vector<ChestData> ChestsConfig::OfType(ChestType type) const {
    // Works on a copy, so the table stays whole. The table's order is kept and nothing is sorted
    // here.
    std::vector<ChestData> chests = Data().Values();
    std::erase_if(chests, [type](const ChestData& chest) { return chest.Type != type; });
    return chests;
}

ChestData ChestsConfig::ParseData(const data::ConfigRow& row) const {
    return {.Id = row.Int(0),
            .Type = row.Enum<ChestType>(1),
            .ActivityPoints = row.Int(2),
            .Rewards = ParseRewards(row[3])};
}

} // namespace meta
