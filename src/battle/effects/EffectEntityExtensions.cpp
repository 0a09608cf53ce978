/*
 * Resolves the ids and positions stored on entities at the moment of the call. Entities refer to
 * one another by id rather than by pointer, so the lookups test for the component first and then
 * ask the shared game context, and callers must check the result each time.
 */
#include "battle/effects/EffectEntityExtensions.h"

#include "battle/model/GameContext.h"

namespace battle::EffectEntityExtensions {
namespace {

GameEntity* WithId(int id) {
    return Contexts::SharedInstance().Game.GetEntityWithId(id);
}

// A spawn transform wins over a fixed spawn position; nullopt lets the caller fall back further.
std::optional<Vector3> LaunchPoint(const GameEntity& entity) {
    if (entity.HasArmamentSpawnTransform())
        return entity.ArmamentSpawnTransform().Position();
    if (entity.HasArmamentSpawnPosition())
        return entity.ArmamentSpawnPosition();
    return std::nullopt;
}

} // namespace

GameEntity* Armament(const GameEntity& entity) {
    return entity.HasArmamentId() ? WithId(entity.ArmamentId()) : nullptr;
}

GameEntity* Producer(const GameEntity& entity) {
    return entity.HasProducerId() ? WithId(entity.ProducerId()) : nullptr;
}

GameEntity* AbilityProducer(const GameEntity& entity) {
    return entity.HasAbilityProducerId() ? WithId(entity.AbilityProducerId()) : nullptr;
}

GameEntity* StatScaleProducer(const GameEntity& entity) {
    return entity.HasStatProducerId() ? WithId(entity.StatProducerId()) : nullptr;
}

GameEntity* DeathAbilityProducer(const GameEntity& entity) {
    return entity.HasDeathAbilityProducerId() ? WithId(entity.DeathAbilityProducerId()) : nullptr;
}

GameEntity* Target(const GameEntity& entity) {
    return entity.HasTargetId() ? WithId(entity.TargetId()) : nullptr;
}

std::optional<int> TargetIdOrNull(const GameEntity& entity) {
    return entity.HasTargetId() ? std::optional(entity.TargetId()) : std::nullopt;
}

std::optional<int> AbilityProducerIdOrNull(const GameEntity& entity) {
    return entity.HasAbilityProducerId() ? std::optional(entity.AbilityProducerId()) : std::nullopt;
}

ScaleProducers StatScaleProducers(const GameEntity& entity) {
    // The third slot hangs on the second: once the ability producer is gone, its stat producer
    // cannot be reached and is null too.
    GameEntity* unit = AbilityProducer(entity);
    return {StatScaleProducer(entity), unit, unit ? StatScaleProducer(*unit) : nullptr};
}

Vector3 PositionOf(const GameEntity& entity) {
    if (entity.HasPhysicObject())
        return entity.Position();
    // Position is read only when there is a body; with neither source the result is a default
    // Vector3.
    return entity.HasViewWorldPosition() ? entity.ViewWorldPosition() : Vector3();
}

Vector3 ArmamentSpawnPosition(const GameEntity& unit, const GameEntity& ability) {
    if (const std::optional<Vector3> point = LaunchPoint(ability))
        return *point;
    return LaunchPoint(unit).value_or(PositionOf(unit));
}

} // namespace battle::EffectEntityExtensions
