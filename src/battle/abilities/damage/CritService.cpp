/*
 * Answers whether one hit of an ability is critical, reading the rule from the ability's own setup
 * and looking up the target or the producer by id.
 */
#include "battle/abilities/damage/CritService.h"

#include "battle/frame/stats/StatScaleValues.h"
#include "battle/frame/tables/AbilitySetups.h"
#include "battle/model/GameContext.h"
#include "framework/collections/RandomExtensions.h"

namespace battle {

bool CritService::CritProbabilityOccurs(const GameEntity& ability, std::optional<int> abilityProducerId,
                                        std::optional<int> targetId) const {
    if (!ability.HasCritSetup())
        return false;

    const CritSetup& setup = ability.CritSetup();
    switch (setup.CritType) {
    case CritType::ByFreezeTarget: {
        // A missing id, or one that finds no entity, gives no critical hit.
        const GameEntity* target = targetId ? _game.GetEntityWithId(*targetId) : nullptr;
        return target && target->IsFreeze();
    }
    case CritType::ByChance: {
        const GameEntity* producer = abilityProducerId ? _game.GetEntityWithId(*abilityProducerId) : nullptr;
        // With a chance of 0.2 and a producer scale of 1.5, the roll is made at 0.3.
        return RandomExtensions::ProbabilityOccurs(
            setup.CritChance * StatScaleValues::GetStatScaleValue(producer, Stats::CritChanceScale));
    }
    }
    return false;
}

} // namespace battle
