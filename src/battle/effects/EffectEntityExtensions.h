#pragma once

#include "framework/Prelude.h"

#include <array>

namespace battle {

class GameEntity;

/// The units whose stats scale a hit. A slot is null when there is no such unit or it is gone, which is neutral.
using ScaleProducers = std::array<GameEntity*, 3>;

/// Follows the ids that an entity carries. Each gives null when the id is absent or its entity is gone.
namespace EffectEntityExtensions {

GameEntity* Armament(const GameEntity& entity);
GameEntity* Producer(const GameEntity& entity);
GameEntity* AbilityProducer(const GameEntity& entity);
GameEntity* StatScaleProducer(const GameEntity& entity);
GameEntity* DeathAbilityProducer(const GameEntity& entity);
GameEntity* Target(const GameEntity& entity);

std::optional<int> TargetIdOrNull(const GameEntity& entity);
std::optional<int> AbilityProducerIdOrNull(const GameEntity& entity);

/// The entity's stat producer, its ability producer, and that unit's own stat producer.
ScaleProducers StatScaleProducers(const GameEntity& entity);

/// Where the entity is, even in the step before its view and body are bound.
Vector3 PositionOf(const GameEntity& entity);

/// Where an armament starts: the ability's launch point, else the unit's, else the unit itself.
Vector3 ArmamentSpawnPosition(const GameEntity& unit, const GameEntity& ability);

} // namespace EffectEntityExtensions
} // namespace battle
