/*
 * Works out how long a cooldown lasts and writes it to the entity. A configured cooldown is scaled
 * by the stats of its scalers at the moment it starts, so a later change of stats does not touch
 * one already running. `Construct` has to run before the first configured cooldown is worked out,
 * since the scaling service is looked up there.
 */
#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"

#include "battle/abilities/damage/ScaleDataService.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/stats/ScaleValueContainer.h"
#include "battle/frame/stats/StatScaleValues.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

// Kept between calls to reuse the vector's storage; its contents hold only until the next call.
struct ScalerBuffer {
    std::vector<GameEntity*> Scalers;
};

/// None for an entity that has no cooldown at all. The factor applies only to a configured one.
std::optional<float> NextCooldown(const GameEntity& entity, float factor = 1) {
    // The last cooldown is returned without the factor, which would otherwise be applied again at
    // every restart.
    if (!entity.HasConfigCooldown())
        return entity.HasCooldown() ? std::optional(entity.Cooldown()) : std::nullopt;

    const ScaleValueContainer& configured = entity.ConfigCooldown();
    std::vector<GameEntity*>& scalers = Local<ScalerBuffer>().Scalers;
    scalers.clear();
    for (const int id : configured.StatScalers)
        scalers.push_back(Contexts::SharedInstance().Game.GetEntityWithId(id));
    // A cooldown scaled to 8 with a factor of 0.5 gives 4.
    return Hooks::Get<ScaleDataService>().GetUpgradedByAdditiveAndScaleStats(configured.ScaleValue, scalers) * factor;
}

} // namespace

void CooldownEntityExtensions::Construct(ScaleDataService& scaleDataService) {
    Hooks::Set(scaleDataService);
}

GameEntity& PutOnCooldown(GameEntity& entity) {
    const std::optional<float> cooldown = NextCooldown(entity);
    return cooldown ? PutOnCooldown(entity, *cooldown) : entity;
}

// The three values go together: `CooldownSystem` passes over an entity that still has
// `CooldownUp`, so its time would never run down.
GameEntity& PutOnCooldown(GameEntity& entity, float cooldown) {
    return entity.ReplaceCooldown(cooldown).SetCooldownUp(false).ReplaceCooldownLeft(cooldown);
}

GameEntity& PutOnEndedCooldown(GameEntity& entity) {
    const std::optional<float> cooldown = NextCooldown(entity);
    return cooldown ? entity.ReplaceCooldown(*cooldown).SetCooldownUp().ReplaceCooldownLeft(0) : entity;
}

GameEntity& PutAbilityOnCooldown(GameEntity& ability) {
    const GameEntity* producer = EffectEntityExtensions::Producer(ability);
    const std::optional<float> cooldown =
        NextCooldown(ability, StatScaleValues::GetStatScaleValue(producer, Stats::CooldownScale));
    return cooldown ? PutOnCooldown(ability, *cooldown) : ability;
}

} // namespace battle
