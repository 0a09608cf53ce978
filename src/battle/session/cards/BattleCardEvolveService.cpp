/*
 * Counts a champion's evolve points and trades a full count for its epic card. TryEvolveChampion
 * adds the point, and TryAddEpicCard, called after it, checks the total, marks the champion as
 * evolved and hands the card to the generator. The progress lives on the champion's entity, where
 * GetData reads it for display.
 */
#include "battle/session/cards/BattleCardEvolveService.h"

#include "battle/model/GameEntity.h"
#include "battle/session/cards/EvolveData.h"
#include "battle/session/cards/IBattleCardsGenerator.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"

namespace battle {

BattleCardEvolveData BattleCardEvolveService::GetData(const BattleCardData& card) const {
    // `IntValue` is looked up as a champion only for a buff, so other cards stop here with empty
    // progress.
    if (card.CardType != BattleCardType::ChampionBuff)
        return {.TotalAmount = TotalEvolveAmount};

    const GameEntity* champion = _slots.GetEntityOfUnit(card.IntValue);
    if (!champion) {
        Log::Error("Can't get champion!");
        return {.TotalAmount = TotalEvolveAmount};
    }

    // Reads a copy and adds no component, so showing a card does not change the champion. A
    // missing component counts as zero points.
    const EvolveData progress = champion->HasEvolveValue() ? champion->EvolveValue() : EvolveData();
    return {.IsEntityEvolved = progress.IsEvolvedChampion,
            .IsEvolvedCardPicked = progress.IsEvolvedCardPicked,
            .IsEvolveCard = card.IsEvolveCard,
            .IsEpicCard = card.IsEpicCard,
            .CurrentAmount = progress.Value,
            .TotalAmount = TotalEvolveAmount};
}

bool BattleCardEvolveService::TryEvolveChampion(const BattleCardData& card) {
    if (card.CardType != BattleCardType::ChampionBuff && !card.IsEvolveCard)
        return false;
    GameEntity* champion = _slots.GetEntityOfUnit(card.IntValue);
    if (!champion)
        return false;

    if (!champion->HasEvolveValue())
        champion->AddEvolveValue(EvolveData());
    // Must be a reference, or the new point would be lost with a local copy.
    EvolveData& progress = champion->EvolveValue();
    if (progress.IsEvolvedChampion)
        return false;
    // Nothing caps the value here; only the evolved flag, set in TryAddEpicCard, stops the count.
    ++progress.Value;
    return true;
}

BattleCard BattleCardEvolveService::TryAddEpicCard(const BattleCardData& card) {
    const GameEntity* champion = _slots.GetEntityOfUnit(card.IntValue);
    if (!champion || !champion->HasEvolveValue())
        return nullptr;
    EvolveData& progress = champion->EvolveValue();
    // With a total of 3, two points give null and three or more pass.
    if (progress.IsEvolvedChampion || progress.Value < TotalEvolveAmount)
        return nullptr;
    // Set before the search, so each champion passes this point once, even if the table holds no
    // epic card for it.
    progress.IsEvolvedChampion = true;

    const BattleCardData* row = _cards.FindFirst([&card](const BattleCardData& other) {
        return other.CardType == BattleCardType::ChampionBuff && other.IntValue == card.IntValue && other.IsEpicCard;
    });
    if (!row)
        return nullptr;

    // The copy can be changed without touching the config row, and it has an identity of its own.
    BattleCard epicCard = row->Copy();
    // A card that is already in the pool is not added again, but it is still returned.
    if (_generator.HasCardInPool(*epicCard))
        Log::Error("Card already in pool!!");
    else
        _generator.AddGuaranteedCard(epicCard);
    return epicCard;
}

} // namespace battle
