/*
 * Finds hire cards that together can make a champion combination and points the tutorial at them
 * as they are drawn. Init picks the group from the pool, and ProcessDrawnCards then looks for its
 * cards in each offer.
 */
#include "battle/session/cards/BattleCardsTutorialTracker.h"

#include "battle/session/cards/BattleCardItem.h"
#include "battle/session/combinations/ChampionCombinationsChecker.h"
#include "meta/collection/units/UnitInfoDataService.h"
#include "ui/tutorial/TutorialService.h"

namespace battle {

void BattleCardsTutorialTracker::Init(const BattleCardList& cardPool) {
    _cardsForCombination.clear();
    _hiredCount = 0;
    RemoveDynamicTarget();

    OrderedMap<EffectGroup, BattleCardList> hiresByElement;
    // Champions are grouped by their first damage type alone.
    for (const BattleCard& card : cardPool)
        if (card->CardType == BattleCardType::HireChampion)
            hiresByElement[_champions.ToUnitInfoData(card->IntValue).DamageTypes.at(0)].push_back(card);

    for (const auto& [element, hires] : hiresByElement) {
        // The first large enough group in map order wins; with none the list stays empty and no
        // item will match.
        if (hires.size() >= ChampionCombinationsChecker::HiredCountToCombination) {
            _cardsForCombination = hires;
            return;
        }
    }
}

void BattleCardsTutorialTracker::ProcessDrawnCards(const std::vector<Ref<BattleCardItem>>& items) {
    for (const Ref<BattleCardItem>& item : items) {
        if (!item->Object().IsActiveSelf() || std::ranges::count(_cardsForCombination, item->Data()) == 0)
            continue;
        // The old target goes first, as both share one key.
        RemoveDynamicTarget();
        _tutorials.TargetObjectFinder.AddDynamicTarget(DynamicTargetKey, item->Object());
        // Raised before use, so the first trigger ends in 1.
        ui::TutorialService::SendTrigger(fmt::format("BattleCardForCombination_{0}", ++_hiredCount));
        return;
    }
}

void BattleCardsTutorialTracker::RemoveDynamicTarget() {
    _tutorials.TargetObjectFinder.RemoveDynamicTarget(DynamicTargetKey);
}

} // namespace battle
