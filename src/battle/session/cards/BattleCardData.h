#pragma once

#include "data/config/BaseConfig.h"

namespace battle {

enum class BattleCardType { HireChampion = 0, ChampionBuff = 1, AbilityCast = 2 };
DESCRIBE_ENUM(BattleCardType, HireChampion, ChampionBuff, AbilityCast)

/// Cards that join the pool by a rule. The name of each is the `StringValue` of its table row.
enum class CustomCards { CastleHeal = 0 };
DESCRIBE_ENUM(CustomCards, CastleHeal)

/// One battle card.
struct BattleCardData {
    int Id = 0;
    BattleCardType CardType = BattleCardType::HireChampion;
    std::string StringValue;
    /// The champion or the battle skill; 0 for a cast that only lists its abilities.
    int IntValue = 0;
    /// Buffs for a champion's card, abilities for a cast.
    std::vector<std::string> AbilityIds;
    /// How many more times it can be chosen.
    int ApplyTimes = 0;
    bool IsEvolveCard = false;
    bool IsEpicCard = false;

    static BattleCardData Hire(int cardId, int championId);

    bool IsCastleHeal() const;
    std::shared_ptr<BattleCardData> Copy() const { return std::make_shared<BattleCardData>(*this); }
    std::string ToString() const;
};

/// The pool, the offer and the window share a card, and tell cards apart by identity.
using BattleCard = std::shared_ptr<BattleCardData>;
using BattleCardList = std::vector<BattleCard>;

/// The champions' buff cards and the cards that cast abilities.
class BattleCardsConfig final : public data::BaseConfig<int, BattleCardData> {
public:
    std::string ConfigName() const override { return "BattleCards"; }

    /// The first row that matches, or null.
    const BattleCardData* FindFirst(const std::function<bool(const BattleCardData&)>& matches) const;

private:
    BattleCardData ParseData(const data::ConfigRow& row) const override;
};

} // namespace battle
