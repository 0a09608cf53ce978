#pragma once

#include "battle/session/cards/BattleCardData.h"

namespace meta {
class ChampionInfoDataService;
}
namespace ui {
class TutorialService;
}

namespace battle {

class BattleCardItem;

/// Leads the tutorial of element combinations to the cards that hire three champions of one element.
class BattleCardsTutorialTracker final {
public:
    static constexpr const char* DynamicTargetKey = "%battle_card_item%";

    INJECT(BattleCardsTutorialTracker(meta::ChampionInfoDataService& champions, ui::TutorialService& tutorials))
        : _champions(champions), _tutorials(tutorials) {}

    void Init(const BattleCardList& cardPool);
    void ProcessDrawnCards(const std::vector<Ref<BattleCardItem>>& items);
    void RemoveDynamicTarget();

private:
    meta::ChampionInfoDataService& _champions;
    ui::TutorialService& _tutorials;
    BattleCardList _cardsForCombination;
    int _hiredCount = 0;
};

} // namespace battle
