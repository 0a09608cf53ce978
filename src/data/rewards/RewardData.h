#pragma once

#include "data/rewards/RewardSave.h"
#include "framework/Prelude.h"
#include "meta/collection/runes/RuneStoneRarity.h"

#include <variant>

namespace data {

struct ResourceReward {
    data::ResourceType ResourceType{};
    bool operator==(const ResourceReward&) const = default;
};

/// Souls of a champion.
struct ChampionReward {
    int ChampionId = 0;
    bool operator==(const ChampionReward&) const = default;
};

/// Souls of a turret.
struct TurretReward {
    int TurretId = 0;
    bool operator==(const TurretReward&) const = default;
};

/// A special grant. For `NoAds` the quantity is in days.
struct CustomReward {
    CustomRewardType CustomType{};
    bool operator==(const CustomReward&) const = default;
};

/// Souls of one champion, drawn when the reward is claimed.
struct RandomChampionReward {
    RandomRewardParamType ParamType{};
    bool operator==(const RandomChampionReward&) const = default;
};

/// Souls of a battle skill.
struct BattleSkillReward {
    int BattleSkillId = 0;
    bool operator==(const BattleSkillReward&) const = default;
};

/// Souls of one battle skill, drawn when the reward is claimed.
struct RandomBattleSkillReward {
    RandomRewardParamType ParamType{};
    bool operator==(const RandomBattleSkillReward&) const = default;
};

struct RuneStoneReward {
    int FormId = 0;
    meta::RuneStoneRarity Rarity{};
    std::vector<int> BuffIds;
    bool operator==(const RuneStoneReward&) const = default;
};

/// Rune stones drawn when the reward is claimed.
struct RandomRuneStoneReward {
    meta::RuneStoneRarity Rarity{};
    bool operator==(const RandomRuneStoneReward&) const = default;
};

/// A quantity of one thing that the player can be given, as a plain value: `RewardData{100, ResourceReward{Gold}}`.
struct RewardData {
    int Quantity = 0;
    /// The alternatives stand in the order of `RewardType`.
    std::variant<ResourceReward, ChampionReward, TurretReward, CustomReward, RandomChampionReward, BattleSkillReward,
                 RandomBattleSkillReward, RuneStoneReward, RandomRuneStoneReward>
        Kind;

    RewardType Type() const { return static_cast<RewardType>(Kind.index() + 1); }

    /// The kind's own fields, or null for a reward of another kind.
    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&Kind);
    }

    /// The kind's own fields; a reward of another kind is an error.
    template <class T>
    const T& As() const {
        if (const T* kind = TryAs<T>())
            return *kind;
        Fail("'{0}' is not a {1}", ToString(), TypeName<T>());
    }

    /// Such as "ChampionReward".
    std::string KindName() const;
    /// Tells rewards of one type apart, such as "gold" or "champion_12".
    std::string GetSubType() const;
    std::string ToString() const;

    /// Whether the two differ in quantity at most.
    bool IsSameSignature(const RewardData& other) const;
    /// The other reward must have the same signature.
    void AddQuantity(const RewardData& other);

    /// Fails for a random champion or battle skill.
    RewardSave GetSave() const;

    bool operator==(const RewardData&) const = default;
};

using RewardList = std::vector<RewardData>;

} // namespace data
