#pragma once

#include "battle/session/cards/BattleCardData.h"

namespace meta {
class ChampionBattleSlotCollectionService;
}

namespace battle {

class IBattleCardsGenerator;

/// What a card shows of its champion's way to evolving.
struct BattleCardEvolveData {
    bool IsEntityEvolved = false;
    bool IsEvolvedCardPicked = false;
    bool IsEvolveCard = false;
    bool IsEpicCard = false;
    int CurrentAmount = 0;
    int TotalAmount = 0;
};

/// Three evolve cards evolve a champion, which brings its epic card.
class IBattleCardEvolveService {
public:
    static constexpr int TotalEvolveAmount = 3;

    virtual ~IBattleCardEvolveService() = default;

    /// The data of a plain card when the champion is not in the battle.
    virtual BattleCardEvolveData GetData(const BattleCardData& card) const = 0;
    /// Gives the card's champion one more point, unless it has evolved.
    virtual bool TryEvolveChampion(const BattleCardData& card) = 0;
    /// Evolves a champion that has all its points, and gives its epic card, which joins the next offer. Else null.
    virtual BattleCard TryAddEpicCard(const BattleCardData& card) = 0;
};

class BattleCardEvolveService final : public IBattleCardEvolveService {
public:
    INJECT(BattleCardEvolveService(meta::ChampionBattleSlotCollectionService& slots, IBattleCardsGenerator& generator,
                                   BattleCardsConfig& cards))
        : _slots(slots), _generator(generator), _cards(cards) {}

    BattleCardEvolveData GetData(const BattleCardData& card) const override;
    bool TryEvolveChampion(const BattleCardData& card) override;
    BattleCard TryAddEpicCard(const BattleCardData& card) override;

private:
    meta::ChampionBattleSlotCollectionService& _slots;
    IBattleCardsGenerator& _generator;
    BattleCardsConfig& _cards;
};

} // namespace battle
