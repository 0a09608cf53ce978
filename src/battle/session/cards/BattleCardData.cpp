/*
 * Builds battle cards, either from a table row or directly for hiring a champion, and searches the
 * table for a row that fits a condition.
 */
#include "battle/session/cards/BattleCardData.h"

namespace battle {

// Champion 12 is stored twice, as the text "12" and the number 12, just as a table row would store
// it.
BattleCardData BattleCardData::Hire(int cardId, int championId) {
    return {.Id = cardId,
            .CardType = BattleCardType::HireChampion,
            .StringValue = std::to_string(championId),
            .IntValue = championId,
            .ApplyTimes = 1};
}

bool BattleCardData::IsCastleHeal() const {
    // The text in the table must match the enumerator's name exactly.
    return CardType == BattleCardType::AbilityCast && StringValue == EnumName(CustomCards::CastleHeal);
}

std::string BattleCardData::ToString() const {
    return fmt::format("Id: {0}, {1} {2}. IsEvolve: {3}, IsEpic: {4}", Id, CardType, StringValue,
                       IsEvolveCard ? "True" : "False", IsEpicCard ? "True" : "False");
}

// The result points at the config's own row, so take a Copy before changing anything in it.
const BattleCardData* BattleCardsConfig::FindFirst(const std::function<bool(const BattleCardData&)>& matches) const {
    for (const auto& [id, card] : Data())
        if (matches(card))
            return &card;
    return nullptr;
}

BattleCardData BattleCardsConfig::ParseData(const data::ConfigRow& row) const {
    const auto type = row.Enum<BattleCardType>(1);
    // Column 2 is read as text for every card and as a number for all but casts, whose text may be
    // a name: "12" on a buff gives 12, "CastleHeal" on a cast gives 0.
    return {.Id = row.Int(0),
            .CardType = type,
            .StringValue = row[2],
            .IntValue = type == BattleCardType::AbilityCast ? 0 : row.Int(2),
            .AbilityIds = row.Texts(3),
            .ApplyTimes = row.Int(4),
            .IsEvolveCard = row.Bool(5),
            .IsEpicCard = row.Bool(6)};
}

} // namespace battle
