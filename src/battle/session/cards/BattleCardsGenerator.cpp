/*
 * Keeps the pool of cards a battle can offer and draws offers from it. A pool starts with the
 * squad's hire cards; choosing one swaps it for that champion's own cards, while skills and the
 * castle heal join later, when their draw number comes. A weighted draw fills a weight for each
 * pool card, sets some to zero to bar them, then picks at random, so pool and weights must keep
 * the same indices throughout. While ordered ids remain, draws follow them and skip the weights
 * altogether. Call InitCardPool before drawing, and ProcessSelectedCard after each choice.
 */
#include "battle/session/cards/BattleCardsGenerator.h"

#include "battle/effects/buffs/BuffsConfig.h"
#include "battle/frame/tables/AbilityDataProvider.h"
#include "battle/model/GameEntity.h"
#include "battle/session/BattleLifetimeAnalyzer.h"
#include "battle/session/skills/BattleSkillsConfig.h"
#include "data/constants/CommonConstantsConfig.h"
#include "data/debug/CommonDebugger.h"
#include "framework/collections/RandomExtensions.h"
#include "meta/collection/castle/CastleService.h"
#include "meta/collection/slots/ChampionBattleSlotCollectionService.h"
#include "services/progress/ISaveLoadService.h"
#include "services/progress/PlayerProgress.h"
#include "ui/tutorial/TutorialService.h"

#include <numeric>

namespace battle {

namespace {

/// Generated cards have negative ids: hire cards above this one's, and skill cards below.
constexpr int SkillCardIdBase = -1000;

std::vector<int> UnitsInSlots(const services::SlottedSaveData& section) {
    std::vector<int> ids;
    for (const auto& [slot, id] : section.Slots())
        if (id)
            ids.push_back(*id);
    return ids;
}

// Skill 7 becomes card -1007, while the hire card of champion 7 is -7. The two ranges stay apart
// as long as champion ids are below 1000.
BattleCardData SkillCard(const BattleSkillData& skill) {
    return {.Id = SkillCardIdBase - skill.Id,
            .CardType = BattleCardType::AbilityCast,
            .StringValue = std::to_string(skill.Id),
            .IntValue = skill.Id,
            .AbilityIds = skill.AbilityIds,
            .ApplyTimes = skill.ApplyTimes};
}

bool IsHireCard(const BattleCard& card) {
    return card->CardType == BattleCardType::HireChampion;
}

} // namespace

void BattleCardsGenerator::InitCardPool() {
    _orderedCardIds.clear();
    if (_battle.CurrentBattleLevel() == TutorialLevel && _tutorials.HasActiveTutorials())
        _orderedCardIds.assign(_constants.BattleCardsInitialPool().begin(), _constants.BattleCardsInitialPool().end());

    _drawNumber = 0;
    _cardPool.clear();
    // The pool works on copies, since ProcessSelectedCard lowers ApplyTimes on the card itself.
    for (const int championId : UnitsInSlots(_saves.Progress().Champions))
        _cardPool.push_back(BattleCardData::Hire(-championId, championId).Copy());

    _lastDrawnCards.clear();
    _pendingBattleSkills = UnitsInSlots(_saves.Progress().BattleSkills);
    _guaranteedCardsOnNextDraw.clear();
    _customCardAllows = {CustomCards::CastleHeal};
}

BattleCardList BattleCardsGenerator::DrawCards(int count) {
    if (!_orderedCardIds.empty())
        return DrawOrderedCards(count);

    // Cards must join before the weights are filled, so that each new one gets a weight.
    TryAddDrawAllowCards();
    TryAddCustomCards();
    FillCardWeights();
    TryLogWeights();

    const bool isHireOnly = ShouldRemainOnlyHireChampionCards();
    if (isHireOnly)
        ZeroWeightForNonHireChampionCards(count);
    ZeroWeightForLastDrawnCards(count);
    // Raised only after the weights and the hire-only rule have used it, so the first draw after a
    // reset sees 0.
    ++_repeatedDrawCount;

    // Guaranteed cards take their places first and random ones fill the rest. A hire-only draw
    // leaves their queue for a later draw.
    BattleCardList offer = isHireOnly ? BattleCardList() : DrawGuaranteedCards(count);
    for (const int index : SelectRandomIds(count - static_cast<int>(offer.size())))
        offer.push_back(_cardPool.at(index));
    _lastDrawnCards = offer;
    return offer;
}

void BattleCardsGenerator::ProcessSelectedCard(BattleCard card) {
    ++_drawNumber;
    if (!IsHireCard(card)) {
        --card->ApplyTimes;
        TryRemoveAppliedCard(card);
        return;
    }

    // The champion's cards join as its hire card leaves. The free slot check that follows counts
    // this champion only if its slot was filled before this call.
    std::ranges::copy(GetCardsForChampion(card->IntValue), std::back_inserter(_cardPool));
    std::erase(_cardPool, card);
    TryRemoveHireChampionCards();
}

void BattleCardsGenerator::TryRemoveAppliedCard(const BattleCard& card) {
    if (card->ApplyTimes <= 0)
        std::erase(_cardPool, card);
}

void BattleCardsGenerator::TryRemoveHireChampionCards() {
    // With the slots full no one else can be hired, so all remaining hire cards go.
    if (!_slots.HasFreeSlots())
        std::erase_if(_cardPool, IsHireCard);
}

BattleCard BattleCardsGenerator::FindInPool(int id) const {
    const auto found = std::ranges::find(_cardPool, id, &BattleCardData::Id);
    return found != _cardPool.end() ? *found : nullptr;
}

BattleCardList BattleCardsGenerator::GetCardsForChampion(int championId) const {
    const auto isBuff = [this](const std::string& id) { return _buffs.Find(id) != nullptr; };
    const auto isAbility = [this](const std::string& id) { return _abilities.HasAbilityDataByAbilityName(id); };

    BattleCardList cards;
    for (const auto& [id, row] : _cards.Data()) {
        if (row.IntValue != championId)
            continue;
        // A row whose ability ids are not all known is skipped, though an empty list passes. Epic
        // buff cards are left out, so hiring does not bring them into the pool.
        if ((row.CardType == BattleCardType::ChampionBuff && !row.IsEpicCard &&
             std::ranges::all_of(row.AbilityIds, isBuff)) ||
            (row.CardType == BattleCardType::AbilityCast && std::ranges::all_of(row.AbilityIds, isAbility)))
            cards.push_back(row.Copy());
    }
    return cards;
}

BattleCardList BattleCardsGenerator::DrawOrderedCards(int count) {
    // The last offer of the order has only as many places as ids are left.
    BattleCardList offer(std::min(static_cast<size_t>(std::max(count, 0)), _orderedCardIds.size()));
    for (BattleCard& place : offer) {
        // An id that is not in the pool leaves the place null for now.
        place = FindInPool(_orderedCardIds.front());
        _orderedCardIds.pop_front();
    }

    const auto isOffered = [&offer](const BattleCard& card) {
        return std::ranges::any_of(offer, [&](const BattleCard& other) { return other && other->Id == card->Id; });
    };
    // Runs once all ordered cards are placed, so a spare cannot repeat a later one. With order -3,
    // -9, -4 and pool -3, -4, -5, the missing -9 is replaced by -5.
    for (BattleCard& place : offer) {
        if (place)
            continue;
        if (const auto spare = std::ranges::find_if_not(_cardPool, isOffered); spare != _cardPool.end())
            place = *spare;
    }
    // Places for which the pool had no spare are dropped, so the offer can be shorter than asked.
    std::erase(offer, nullptr);
    return offer;
}

void BattleCardsGenerator::TryAddDrawAllowCards() {
    // Goes backwards because erasing shifts the later elements.
    for (auto i = std::ssize(_pendingBattleSkills) - 1; i >= 0; --i) {
        const BattleSkillData& skill = _skills[_pendingBattleSkills[i]];
        // A skill joins on the draw whose number equals MinDrawAllow; 0 keeps it out.
        if (skill.MinDrawAllow == 0 || skill.MinDrawAllow != _drawNumber)
            continue;
        _cardPool.push_back(SkillCard(skill).Copy());
        // A reroll has the same draw number, so the skill must leave the list or it would join
        // twice.
        _pendingBattleSkills.erase(_pendingBattleSkills.begin() + i);
    }
}

void BattleCardsGenerator::TryAddCustomCards() {
    if (_drawNumber < _constants.BattleSkillHealMinCardsDraw() || _castle.CurrentHp() >= _castle.MaxHp())
        return;
    // Spends the one permission given by InitCardPool, so the heal joins once per pool. It stands
    // after the checks above so that an early or needless draw does not use it up.
    if (std::erase(_customCardAllows, CustomCards::CastleHeal) == 0)
        return;

    const BattleCardData* heal = _cards.FindFirst(&BattleCardData::IsCastleHeal);
    if (!heal)
        Fail("The table '{0}' has no {1} card", _cards.ConfigName(), CustomCards::CastleHeal);
    _cardPool.push_back(heal->Copy());
}

void BattleCardsGenerator::FillCardWeights() {
    // Skill cards are weighted as if for the least strengthened champion: with champions at 1 and
    // 3 cards, they count as 1. Without any buffed champion in a slot it stays empty and counts as
    // 0.
    std::optional<int> fewestApplied;
    for (const BattleCard& card : _cardPool) {
        if (card->CardType != BattleCardType::ChampionBuff)
            continue;
        if (const std::optional<int> applied = CardsAppliedTo(card->IntValue))
            fewestApplied = std::min(*applied, fewestApplied.value_or(*applied));
    }

    const auto weightOf = [&](const BattleCardData& card) {
        switch (card.CardType) {
        case BattleCardType::HireChampion: return HireChampionCardWeight;
        case BattleCardType::ChampionBuff:
            return ScaleWeightByBuffsCount(CardsAppliedTo(card.IntValue).value_or(0)) *
                   (card.IsEvolveCard ? _constants.EvolveBattleCardWeightScale() : 1);
        case BattleCardType::AbilityCast:
            return ScaleWeightByBuffsCount(fewestApplied.value_or(0)) * ScaleWeightByAbilityCastType(card);
        }
        Fail("Unknown type of the card {0}", card.Id);
    };
    _cardWeights.clear();
    for (const BattleCard& card : _cardPool)
        _cardWeights.push_back(weightOf(*card));
}

std::optional<int> BattleCardsGenerator::CardsAppliedTo(int championId) const {
    const GameEntity* champion = _slots.GetEntityOfUnit(championId);
    return champion ? std::optional(champion->CardsAppliedAmount()) : std::nullopt;
}

float BattleCardsGenerator::ScaleWeightByBuffsCount(int count) const {
    // Each reroll forgives one card.
    const int penalty = std::max(count - _repeatedDrawCount, 0);
    // If the scale were 2, three applied cards and one earlier draw would give a penalty of 2 and
    // a weight of 1/4. A penalty of 0 gives 1, the same as a hire card.
    return 1 / std::pow(_constants.BattleCardsDrawWeightScale(), static_cast<float>(penalty));
}

float BattleCardsGenerator::ScaleWeightByAbilityCastType(const BattleCardData& card) const {
    if (!card.IsCastleHeal())
        return 1;
    return _battle.IsReplay() ? _constants.BattleSkillHealReplayChanceScale()
                              : _constants.BattleSkillHealFirstTryChanceScale();
}

void BattleCardsGenerator::TryLogWeights() const {
    const auto* debugger = data::CommonDebugger::Instance();
    if (!debugger || !debugger->ShowBattleCardDrawWeights)
        return;

    std::string text =
        fmt::format("Draw weights, sum '{0}':", std::accumulate(_cardWeights.begin(), _cardWeights.end(), 0.0f));
    for (size_t i = 0; i < _cardPool.size(); ++i)
        text += fmt::format("\n{0}:\t {1}", _cardPool[i]->ToString(), _cardWeights[i]);
    Log::Error(text);
}

int BattleCardsGenerator::PositiveWeightsCount() const {
    return static_cast<int>(std::ranges::count_if(_cardWeights, [](float weight) { return weight > 0; }));
}

bool BattleCardsGenerator::ShouldRemainOnlyHireChampionCards() const {
    const data::OnlyHireDraw* rule = _constants.BattleCardsOnlyHireChampDraws().Find(_drawNumber);
    // The chance is rolled last, so it is tried just on the first draw, when a rule exists for
    // this draw number and few enough slots are taken.
    return _repeatedDrawCount == 0 && rule && rule->MaxOccupiedSlots >= _slots.GetOccupiedSlotsCount() &&
           RandomExtensions::ProbabilityOccurs(rule->Chance);
}

void BattleCardsGenerator::ZeroWeightForNonHireChampionCards(int count) {
    std::vector<size_t> others;
    for (size_t i = 0; i < _cardPool.size(); ++i) {
        if (!IsHireCard(_cardPool[i])) {
            _cardWeights[i] = 0;
            others.push_back(i);
        }
    }

    // Too few champions are left to fill the offer, so some other cards come back.
    while (PositiveWeightsCount() < count && !others.empty()) {
        // For an offer of 3 with one hire card left, two random others get weight 1, equal to the
        // hire card's.
        const size_t index = RandomExtensions::GetRandom(others);
        _cardWeights[index] = 1;
        std::erase(others, index);
    }
}

void BattleCardsGenerator::ZeroWeightForLastDrawnCards(int count) {
    int candidates = PositiveWeightsCount();
    int unvisited = static_cast<int>(_cardPool.size());
    for (const BattleCard& card : _lastDrawnCards) {
        // Stops before the offer could run short. With 5 drawable cards, an offer of 3 and 3 cards
        // shown last time, two are barred and the third may come again.
        if (candidates <= count || unvisited-- <= count)
            break;
        if (const auto found = std::ranges::find(_cardPool, card); found != _cardPool.end()) {
            _cardWeights[found - _cardPool.begin()] = 0;
            --candidates;
        }
    }
}

BattleCardList BattleCardsGenerator::DrawGuaranteedCards(int count) {
    BattleCardList drawn;
    while (std::ssize(drawn) < count && !_guaranteedCardsOnNextDraw.empty()) {
        drawn.push_back(_guaranteedCardsOnNextDraw.front());
        _guaranteedCardsOnNextDraw.pop_front();
        _cardPool.push_back(drawn.back());
        // The zero keeps the weights in step with the pool and stops the random pick from offering
        // the card twice in this draw. Later draws weigh it like the others.
        _cardWeights.push_back(0);
    }
    return drawn;
}

std::vector<int> BattleCardsGenerator::SelectRandomIds(int count) {
    std::vector<int> indices;
    while (std::ssize(indices) < count && PositiveWeightsCount() > 0) {
        indices.push_back(RandomExtensions::GetRandomIndexByWeight(_cardWeights));
        // A picked index cannot come up again, and the loop ends early once no positive weight is
        // left.
        _cardWeights.at(indices.back()) = 0;
    }
    return indices;
}

} // namespace battle
