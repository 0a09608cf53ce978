/*
 * Builds a trap entity from the player's saved progress and the trap's stats. The battle skill
 * with TrapSkillId supplies level and rarity, which select the stats. The position is added by a
 * separate call once a place is known.
 */
#include "battle/units/traps/TrapFactory.h"

#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/stats/ScaleValueContainer.h"
#include "battle/model/GameContext.h"
#include "services/progress/PlayerProgress.h"

namespace battle {

GameEntity& TrapFactory::CreateTrap(int trapId) {
    using enum data::CollisionLayer;
    // A player without the skill still gets a trap, at level 1 and Common rarity.
    const auto* skill = _saves.Progress().BattleSkills.BattleSkills().Find(TrapSkillId);
    const int level = skill ? skill->Level : 1;
    const meta::UnitRarity rarity = skill ? skill->Rarity : meta::UnitRarity::Common;
    const TrapStats stats = _stats.GetTrapStats(trapId, level, rarity, StatsUnit::BattleSkill);
    // Health is worked out once, here, while the cooldown below stays a scalable value tied to the
    // trap's id.
    const float health = stats.Health.GetValue();

    // The entity is made in its own statement because the cooldown container further down needs
    // its id.
    GameEntity& trap = CreateGameEntity::Empty();
    return trap.AddTrapId(trapId)
        .AddUnitLevel(level)
        .AddUnitRarity(rarity)
        .AddUnitStatsType(StatsUnit::BattleSkill)
        .AddCurrentHp(health)
        .AddPotentialHp(health)
        .AddMaxHp(health)
        .AddHitRadius(stats.HitRadius)
        .AddLayerMask(data::AsMask({EnemyMelee, EnemyRanged}))
        .AddTargetBuffer(NewTargetBuffer())
        .SetCastEveryFrame()
        .SetCooldownUp()
        .AddViewPathFolder(TrapsFolder)
        .AddViewName(stats.Visual)
        .AddConfigCooldown(ScaleValueContainer{stats.Cooldown, {trap.Id()}})
        .SetTrapCatapult(stats.Type == TrapType::Catapult);
}

void TrapFactory::SetPosition(GameEntity& trap, Vector3 position) {
    trap.AddViewWorldPosition(position);
}

} // namespace battle
