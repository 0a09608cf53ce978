#pragma once

namespace battle {

class GameEntity;
class ScaleDataService;

namespace CooldownEntityExtensions {

/// Names the service that scales configured cooldowns.
void Construct(ScaleDataService& scaleDataService);

} // namespace CooldownEntityExtensions

/// Starts the entity's `ConfigCooldown`, scaled by today's stats, or else its last `Cooldown`.
GameEntity& PutOnCooldown(GameEntity& entity);
GameEntity& PutOnCooldown(GameEntity& entity, float cooldown);
/// Works out the cooldown, but leaves it already over.
GameEntity& PutOnEndedCooldown(GameEntity& entity);
/// Like `PutOnCooldown`, further scaled by the `CooldownScale` of the ability's producer.
GameEntity& PutAbilityOnCooldown(GameEntity& ability);

} // namespace battle
