#pragma once

#include "data/config/BaseConfig.h"
#include "data/rewards/RewardData.h"

namespace meta {

enum class ConditionType {
    EnterGame = 0,
    PlayBattle = 1,
    OpenChest = 2,
    UpgradeCastle = 3,
    UpgradeArchers = 4,
    UpgradeChampion = 5,
    Summon = 6,
    SummonChampionCards = 7,
    WatchAd = 8,
};
DESCRIBE_ENUM(ConditionType, EnterGame, PlayBattle, OpenChest, UpgradeCastle, UpgradeArchers, UpgradeChampion, Summon,
              SummonChampionCards, WatchAd)

/// Which button a quest's card carries.
enum class QuestCardButtonViewState { GoTo = 0, Ad = 1 };
DESCRIBE_ENUM(QuestCardButtonViewState, GoTo, Ad)

/// The period whose activity points open a chest.
enum class ChestType { Unknown = 0, Daily = 1, Weekly = 2 };
DESCRIBE_ENUM(ChestType, Unknown, Daily, Weekly)

struct QuestConditionData {
    std::string Name;
    int TargetValue = 0;

    FIELDS(Name, TargetValue)
};

struct QuestConditionsData {
    std::vector<QuestConditionData> Conditions;

    /// Null when the quest has no such condition.
    const QuestConditionData* Find(const std::string& name) const;

    FIELDS(Conditions)
};

/// A localization key, and the conditions whose targets fill its "%val0%", "%val1%" and so on.
struct TextData {
    std::string Key;
    std::vector<std::string> ValuesKeys;
};

struct QuestData {
    int Id = 0;
    std::string Name;
    QuestConditionsData ConditionsData;
    TextData InfoText;
    std::string Icon;
    data::RewardList Rewards;
    QuestCardButtonViewState CardButtonViewState{};
};

/// Every row is a quest of every day.
class QuestsConfig final : public data::BaseConfig<int, QuestData> {
public:
    std::string ConfigName() const override { return "Quests"; }

private:
    QuestData ParseData(const data::ConfigRow& row) const override;
};

struct QuestConditionConfigData {
    std::string Name;
    ConditionType Type{};
};

/// What each named condition counts.
class QuestConditionsConfig final
    : public data::BaseConfig<std::string, QuestConditionConfigData, &QuestConditionConfigData::Name> {
public:
    std::string ConfigName() const override { return "QuestConditions"; }

private:
    QuestConditionConfigData ParseData(const data::ConfigRow& row) const override;
};

struct ChestData {
    int Id = 0;
    ChestType Type{};
    int ActivityPoints = 0;
    data::RewardList Rewards;
};

/// The activity chests. Those of one type are listed by rising points.
class ChestsConfig final : public data::BaseConfig<int, ChestData> {
public:
    std::string ConfigName() const override { return "Chests"; }

    std::vector<ChestData> OfType(ChestType type) const;

private:
    ChestData ParseData(const data::ConfigRow& row) const override;
};

} // namespace meta
