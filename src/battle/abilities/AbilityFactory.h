#pragma once

#include "battle/frame/stats/AbilityStats.h"

namespace battle {

class CritService;
class GameContext;
class GameEntity;

/// Makes ability entities and their casts, and takes a unit's abilities away.
class IAbilityFactory {
public:
    virtual ~IAbilityFactory() = default;

    /// An ability that is ready at once. `abilityStats` must not be null.
    virtual GameEntity& CreateAbility(const AbilityStatsPtr& abilityStats, int producerId, Vector3 worldPosition,
                                      std::optional<Vector3> armamentSpawnPosition = std::nullopt) = 0;
    virtual GameEntity& CreateAbilityCast(const GameEntity& ability, ArmamentType armamentType,
                                          std::optional<int> abilityId, std::optional<int> abilityProducerId,
                                          std::optional<int> targetId) = 0;
    /// Ends the producer's abilities of one type and their waiting casts. What they launched flies on.
    virtual void RemoveAbility(AbilityType abilityType, int producerId) = 0;
};

class AbilityFactory final : public IAbilityFactory {
public:
    INJECT(AbilityFactory(GameContext& game, CritService& crits)) : _game(game), _crits(crits) {}

    GameEntity& CreateAbility(const AbilityStatsPtr& abilityStats, int producerId, Vector3 worldPosition,
                              std::optional<Vector3> armamentSpawnPosition) override;
    GameEntity& CreateAbilityCast(const GameEntity& ability, ArmamentType armamentType, std::optional<int> abilityId,
                                  std::optional<int> abilityProducerId, std::optional<int> targetId) override;
    void RemoveAbility(AbilityType abilityType, int producerId) override;

private:
    GameContext& _game;
    CritService& _crits;
};

} // namespace battle
