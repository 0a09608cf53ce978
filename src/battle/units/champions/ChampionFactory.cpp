/*
 * Creates champion entities on the views in their slots and turns taps on those slots into click
 * entities. A champion gets its stats, then its scales from runes, and only then its view. A click
 * does not act on the champion directly: it becomes a new entity that carries the champion's id,
 * for other systems to pick up.
 */
#include "battle/units/champions/ChampionFactory.h"

#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/stats/ScalesSetuper.h"
#include "battle/frame/views/EntityBehaviour.h"
#include "battle/model/GameContext.h"
#include "battle/session/battlefield/Slots.h"

namespace battle {

GameEntity& ChampionFactory::CreateChampion(EntityBehaviour& view, int championId, int level, meta::UnitRarity rarity,
                                            const std::vector<meta::RuneStoneBuffBattleData>& runes) {
    const ChampionStats stats = _stats.GetChampionStats(championId, level, rarity);
    // The card count starts at 0, so the hiring card brings it to 1, the value for which
    // ImproveCardsAppliedVisualSystem plays the spawn effect. No health is added here, unlike for
    // the castle.
    GameEntity& champion = CreateGameEntity::Empty()
                               .AddActorName(stats.Name)
                               .AddUnitId(championId)
                               .AddUnitLevel(level)
                               .AddUnitRarity(rarity)
                               .AddUnitStatsType(StatsUnit::Champion)
                               .AddChampionStats(stats)
                               .AddCardsAppliedAmount(0)
                               .AddViewWorldPosition(view.Object().Position())
                               .AddTargetBuffer(NewTargetBuffer())
                               .SetCalculatePotentialDamage()
                               .SetSkillCooldownUp()
                               .SetChampion()
                               .SetAlly()
                               .SetReadyToAttack()
                               .SetNotDestructableView()
                               .SetNeedUpdateStats();
    // The rune scales are in place before the view is attached, so whatever attaching triggers
    // sees a champion with its scales.
    _scales.SetupScalesByRunes(champion, championId, runes);
    view.SetEntity(champion);
    return champion;
}

void ChampionBattleClickHandler::OnBattleClick(BaseSlot& slot) {
    // The slot may be empty, in which case no view is found and the tap does nothing.
    const auto* view = slot.Object().GetComponentInChildren<EntityBehaviour>();
    // A champion's view keeps its entity even after that is destroyed.
    if (const GameEntity* champion = view ? view->Entity() : nullptr; champion && champion->HasId())
        CreateGameEntity::Empty().SetChampionClicked().AddTargetId(champion->Id());
}

} // namespace battle
