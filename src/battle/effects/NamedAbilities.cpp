/*
 * Turns the name of an ability into an ability owned by a unit. Both ways of creating one first
 * ask for the stats of that name for the unit, and hand them to the ability factory only if there
 * are any. They differ in how the log learns which table row gave the bad name. Callers have to be
 * ready for null.
 */
#include "battle/effects/NamedAbilities.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/frame/stats/IStatsFactory.h"
#include "battle/frame/tables/EffectsConfig.h"
#include "battle/model/GameEntity.h"

namespace battle {
namespace {

void LogMiss(const std::string& name, const std::optional<data::NameSource>& namedBy) {
    if (namedBy)
        Log::Error("{0}", data::MissingNameText(*namedBy, "Abilities", name));
    else
        Log::Error("Can't find ability '{0}'", name);
}

} // namespace

GameEntity* NamedAbilities::Create(const std::string& name, const GameEntity& unit, Vector3 position,
                                   std::optional<Vector3> armamentSpawnPosition,
                                   const std::optional<data::NameSource>& namedBy) const {
    // Missing stats are the only sign of an unknown name, so the check comes before anything is
    // created.
    const AbilityStatsPtr stats = _stats.GetAbilityStats(name, unit);
    if (!stats) {
        LogMiss(name, namedBy);
        return nullptr;
    }
    return &_abilities.CreateAbility(stats, unit.Id(), position, armamentSpawnPosition);
}

// Does not forward to `Create`, because the row would then have to be searched for before the
// call, even when the name is good.
GameEntity* NamedAbilities::CreateForEffect(const EffectsConfig& effects, EffectTypeId kind, const std::string& name,
                                            const GameEntity& unit, Vector3 position,
                                            std::optional<Vector3> armamentSpawnPosition) const {
    const AbilityStatsPtr stats = _stats.GetAbilityStats(name, unit);
    if (!stats) {
        // The row is looked for only on a miss, rather than on every cast.
        LogMiss(name, EffectThatNames(effects, kind, name));
        return nullptr;
    }
    return &_abilities.CreateAbility(stats, unit.Id(), position, armamentSpawnPosition);
}

// Walks the table from the start and needs both kind and text to match, as effects of another kind
// may use the same text. If several rows match, only the first is reported, so the same bad name
// may stand in others too.
std::optional<data::NameSource> NamedAbilities::EffectThatNames(const EffectsConfig& effects, EffectTypeId kind,
                                                                const std::string& value) {
    for (const auto& [id, effect] : effects.Data())
        if (effect.SetupData.EffectTypeId == kind && effect.SetupData.StringValue == value)
            return data::NameSource{"Effects", "effect", id, "StringValue"};
    return std::nullopt;
}

} // namespace battle
