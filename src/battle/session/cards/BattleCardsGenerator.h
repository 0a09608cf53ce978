/*
 * Declares the generator that owns the card pool of a battle and chooses what to offer. A weighted
 * draw passes through the Try, Fill, Zero and Select steps in that order, all working on the
 * shared pool and its parallel weights. The counters and queues carry state from one draw to the
 * next.
 */
#pragma once

#include "battle/session/cards/IBattleCardsGenerator.h"

#include <deque>

namespace data {
class CommonConstantsConfig;
}
namespace meta {
class CastleService;
class ChampionBattleSlotCollectionService;
} // namespace meta
namespace services {
class ISaveLoadService;
}
namespace ui {
class TutorialService;
}

namespace battle {

class BattleLifetimeAnalyzer;
class BattleSkillsConfig;
class BuffsConfig;
class IAbilityDataProvider;

/// Draws cards by weight, favouring the champions who have received the fewest. The tutorial's order is fixed.
class BattleCardsGenerator final : public IBattleCardsGenerator {
public:
    static constexpr int TutorialLevel = 1;
    // Equal to the weight of a plain buff card whose champion has no penalty.
    static constexpr float HireChampionCardWeight = 1;

    INJECT(BattleCardsGenerator(services::ISaveLoadService& saves, BattleCardsConfig& cards,
                                meta::ChampionBattleSlotCollectionService& slots, BuffsConfig& buffs,
                                data::CommonConstantsConfig& constants, BattleLifetimeAnalyzer& battle,
                                IAbilityDataProvider& abilities, meta::CastleService& castle,
                                ui::TutorialService& tutorials, BattleSkillsConfig& skills))
        : _saves(saves),
          _cards(cards),
          _slots(slots),
          _buffs(buffs),
          _constants(constants),
          _battle(battle),
          _abilities(abilities),
          _castle(castle),
          _tutorials(tutorials),
          _skills(skills) {}

    // A reference to the live pool, which both drawing and choosing change.
    const BattleCardList& CardPool() const override { return _cardPool; }
    void InitCardPool() override;
    bool HasCardsInPool() const override { return !_cardPool.empty(); }
    BattleCardList DrawCards(int count) override;
    void ProcessSelectedCard(BattleCard card) override;
    // Makes the next draw count as a first one: hire-only rules apply again and no applied cards
    // are forgiven.
    void ResetRepeatedDrawCount() override { _repeatedDrawCount = 0; }
    // The card joins the pool when it is drawn, not when it is queued.
    void AddGuaranteedCard(BattleCard card) override { _guaranteedCardsOnNextDraw.push_back(std::move(card)); }
    // Compares ids, so a copy of a pool card is found too.
    bool HasCardInPool(const BattleCardData& card) const override { return FindInPool(card.Id) != nullptr; }

private:
    // Null when no pool card has this id.
    BattleCard FindInPool(int id) const;
    BattleCardList GetCardsForChampion(int championId) const;
    void TryRemoveAppliedCard(const BattleCard& card);
    void TryRemoveHireChampionCards();
    BattleCardList DrawOrderedCards(int count);

    void TryAddDrawAllowCards();
    void TryAddCustomCards();

    void FillCardWeights();
    // Empty when the champion has no entity in a slot, which differs from 0 cards.
    std::optional<int> CardsAppliedTo(int championId) const;
    float ScaleWeightByBuffsCount(int count) const;
    float ScaleWeightByAbilityCastType(const BattleCardData& card) const;
    void TryLogWeights() const;

    // The number of cards that the random pick can still choose.
    int PositiveWeightsCount() const;
    bool ShouldRemainOnlyHireChampionCards() const;
    void ZeroWeightForNonHireChampionCards(int count);
    void ZeroWeightForLastDrawnCards(int count);
    BattleCardList DrawGuaranteedCards(int count);
    std::vector<int> SelectRandomIds(int count);

    services::ISaveLoadService& _saves;
    BattleCardsConfig& _cards;
    meta::ChampionBattleSlotCollectionService& _slots;
    BuffsConfig& _buffs;
    data::CommonConstantsConfig& _constants;
    BattleLifetimeAnalyzer& _battle;
    IAbilityDataProvider& _abilities;
    meta::CastleService& _castle;
    ui::TutorialService& _tutorials;
    BattleSkillsConfig& _skills;

    BattleCardList _cardPool;
    /// During a draw, the weight of the pool's card at the same index.
    std::vector<float> _cardWeights;
    // The latest weighted offer, made less likely to repeat on the next draw. Ordered draws do not
    // update it.
    BattleCardList _lastDrawnCards;
    // Ids still to be offered in turn; the weighted draw is off until this is empty.
    std::deque<int> _orderedCardIds;
    // First in, first out; what does not fit one offer waits for the next.
    std::deque<BattleCard> _guaranteedCardsOnNextDraw;
    /// The squad's skills, and the custom cards, that have not joined the pool yet.
    std::vector<int> _pendingBattleSkills;
    std::vector<CustomCards> _customCardAllows;
    /// How many cards have been chosen in this battle.
    int _drawNumber = 0;
    // Weighted draws since the last reset. Each one lowers the penalty for applied cards by one.
    int _repeatedDrawCount = 0;
};

} // namespace battle
