#include "battle/effects/NamedAbilities.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/model/GameEntity.h"

namespace battle {

GameEntity* NamedAbilities::Create(const std::string& name, const GameEntity& unit, Vector3 position,
                                   std::optional<Vector3> armamentSpawnPosition,
                                   const std::optional<data::NameSource>& namedBy) const {
    const AbilityStatsPtr stats = _stats.GetAbilityStats(name, unit);
    if (!stats) {
        if (namedBy)
            Log::Error("{0}", data::MissingNameText(*namedBy, "Abilities", name));
        else
            Log::Error("Can't find ability '{0}'", name);
        return nullptr;
    }
    return &_abilities.CreateAbility(stats, unit.Id(), position, armamentSpawnPosition);
}

} // namespace battle
