#pragma once

#include "battle/effects/EffectTypes.h"
#include "data/config/MissingNames.h"
#include "framework/Prelude.h"

namespace battle {

class EffectsConfig;
class GameEntity;
class IAbilityFactory;
class IStatsFactory;

/// Gives a unit an ability that a table names, at the unit's own level and rarity.
class NamedAbilities {
public:
    NamedAbilities(IStatsFactory& stats, IAbilityFactory& abilities) : _stats(stats), _abilities(abilities) {}

    /// A name that is no ability is logged, and gives null. `namedBy` is the row that gave the name, when it is known.
    GameEntity* Create(const std::string& name, const GameEntity& unit, Vector3 position,
                       std::optional<Vector3> armamentSpawnPosition = std::nullopt,
                       const std::optional<data::NameSource>& namedBy = std::nullopt) const;
    /// As `Create`, for a name that an effect of this kind gives: a miss names the effect's row.
    GameEntity* CreateForEffect(const EffectsConfig& effects, EffectTypeId kind, const std::string& name,
                                const GameEntity& unit, Vector3 position,
                                std::optional<Vector3> armamentSpawnPosition = std::nullopt) const;

    /// The first row of the effects table of this kind that gives `value`; none for an effect made in code.
    static std::optional<data::NameSource> EffectThatNames(const EffectsConfig& effects, EffectTypeId kind,
                                                           const std::string& value);

private:
    IStatsFactory& _stats;
    IAbilityFactory& _abilities;
};

} // namespace battle
