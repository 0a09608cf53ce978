/*
 * Builds ability entities from their stats, builds the casts that those abilities make, and marks
 * both for removal. Enum values from the stats become flags through the tables below, because the
 * systems pick their entities by flags. The link between the entities is the producer id: an
 * ability carries the id of its unit, and a cast carries the id of its ability. `RemoveAbility`
 * follows that chain from the unit down to the casts.
 */
#include "battle/abilities/AbilityFactory.h"

#include "battle/abilities/cooldowns/CooldownEntityExtensions.h"
#include "battle/abilities/damage/CritService.h"
#include "battle/abilities/targets/TargetCollectionEntityExtensions.h"
#include "battle/frame/stats/ScaleValueContainer.h"
#include "battle/model/GameContext.h"

namespace battle {
namespace {

using M = GameMatcher;

// `AbilityType::AbilityByRequest` passes the check in `CreateAbility` but has no row here. Such an
// ability gets no cast flag, so `SetAbilitiesReadyToCastSystem`, whose group asks for one of these
// three, leaves it alone.
constexpr std::pair<AbilityType, GameComponent> CastKinds[] = {
    {AbilityType::AbilityWithTarget, M::CastWithTarget},
    {AbilityType::AbilityWithTargets, M::CastWithTargets},
    {AbilityType::AbilityWithoutTarget, M::CastWithoutTarget},
};

constexpr std::pair<TargetsType, GameComponent> TargetModes[] = {
    {TargetsType::NearestEnemy, M::AbilityWithNearestEnemyTarget},
    {TargetsType::AbilityProducerTarget, M::AbilityWithProducerTarget},
    {TargetsType::RandomEnemyInChampionAttackArea, M::AbilityWithRandomEnemyInChampionAttackAreaTarget},
    {TargetsType::Castle, M::AbilityWithCastleTarget},
    {TargetsType::RandomInTargetBuffer, M::AbilityWithRandomTargetInBuffer},
    {TargetsType::Self, M::AbilityWithSelfTarget},
};

constexpr std::pair<ArmamentType, GameComponent> ArmamentKinds[] = {
    {ArmamentType::Projectile, M::ProjectileArmamentCast},
    {ArmamentType::TargetDirectionProjectile, M::TargetDirectionProjectileArmamentCast},
    {ArmamentType::TargetPositionProjectile, M::TargetPositionProjectileArmamentCast},
    {ArmamentType::FullArea, M::FullAreaArmamentCast},
    {ArmamentType::HitArea, M::HitAreaArmamentCast},
    {ArmamentType::Dummy, M::DummyArmamentCast},
    {ArmamentType::Vortex, M::VortexArmamentCast},
};

/// A value that is not listed sets no flag.
template <class Enum, size_t Count>
void SetFlagFor(GameEntity& entity, Enum value, const std::pair<Enum, GameComponent> (&flags)[Count]) {
    for (const auto& [key, flag] : flags)
        if (key == value)
            entity.SetFlag(flag);
}

// A setup that the stats leave out adds no component at all, so systems can tell by its absence
// that the ability lacks that feature.
void AddSetups(GameEntity& ability, const AbilityStats& stats) {
    if (!stats.Effects.empty())
        ability.AddEffectSetups(stats.Effects);
    if (!stats.Statuses.empty())
        ability.AddStatusSetups(stats.Statuses);
    if (stats.CritSetup)
        ability.AddCritSetup(*stats.CritSetup);
    if (stats.FullAreaSetup)
        ability.AddFullAreaSetup(*stats.FullAreaSetup);
    if (stats.HitAreaSetup)
        ability.AddHitAreaSetup(*stats.HitAreaSetup);
    if (stats.ProjectileSetup)
        ability.AddProjectileSetup(*stats.ProjectileSetup);
    if (stats.TeslaSetup)
        ability.AddTeslaSetup(*stats.TeslaSetup);
    if (stats.LaserSetup)
        ability.AddLaserSetup(*stats.LaserSetup);

    // Unlike the setups, these two are added whatever their value, so code that handles a hit can
    // read them without asking first.
    ability.AddHitEffectType(stats.HitEffectType).AddHitSound(stats.HitSound);
    if (!stats.ProducerFx.empty())
        ability.AddAbilityProducerEffectFx(stats.ProducerFx);
}

void AddTargeting(GameEntity& ability, const AbilityStats& stats) {
    const TargetSelectionData& selection = stats.TargetSelectionData;
    SetFlagFor(ability, stats.TargetsType, TargetModes);
    ability.AddLayerMask(data::AsMask(stats.CollisionLayers))
        .SetAttackAnyEnemyIfAllProcessed(selection.AttackAnyEnemyIfAllProcessed)
        .SetNeedWaitForCast(selection.NeedWaitForTarget);
    // The buffer starts empty, as no target has been processed yet. Abilities that keep their
    // targets get neither the buffer nor the flag.
    if (selection.ChangeTargetsEveryCast)
        ability.AddProcessedTargetBuffer({}).SetChangeTargetEveryCast();
    if (stats.AbilityType == AbilityType::AbilityWithTargets)
        ability.AddTargetBuffer(NewTargetBuffer());
}

} // namespace

// Checks the stats, builds the entity with its fixed components, then adds the optional ones. The
// checks come first so that bad stats do not leave a half-built entity in the game.
GameEntity& AbilityFactory::CreateAbility(const AbilityStatsPtr& abilityStats, int producerId, Vector3 worldPosition,
                                          std::optional<Vector3> armamentSpawnPosition) {
    if (!abilityStats)
        Fail("Entity {0} was given an ability that is not in the table", producerId);
    const AbilityStats& stats = *abilityStats;
    // A range check on the order of the enumerators: a new type is accepted if it stands between
    // these two and refused if it stands outside them.
    if (stats.AbilityType < AbilityType::AbilityWithTarget || stats.AbilityType > AbilityType::AbilityByRequest)
        Fail("Ability not implemented: {0}", stats.AbilityType);
    // `at` throws on an empty list, so the stats must hold at least one cast time.
    const float firstCastTime = stats.CastTime.at(0);

    // `ConfigCastAmount` keeps the full number and `CastAmount` the casts left. They start equal,
    // which the readiness check takes as a series that has not begun.
    GameEntity& ability = CreateGameEntity::Empty()
                              .SetAbility()
                              .SetAbilityCastEnabled()
                              .AddProducerId(producerId)
                              .AddAbilityStats(abilityStats)
                              .AddAbilityType(stats.AbilityType)
                              .AddArmamentType(stats.ArmamentType)
                              .SetAttackAbility(stats.IsAttackAbility)
                              .SetApplyPotentialEffectOnCast(stats.ApplyPotentialEffectOnCast)
                              .SetFirstCast()
                              .SetCastsNotOver()
                              .AddConfigCastAmount(stats.CastAmount)
                              .AddCastAmount(stats.CastAmount)
                              .AddConfigCastTime(firstCastTime)
                              .AddPhysicObject(VirtualPhysicObject::At(worldPosition))
                              .AddConfigCooldown(ScaleValueContainer{stats.Cooldown, {producerId}});
    // Zero means no limit. With 3 the component is added and the ability is used up once it falls
    // to 0. Without the component, `SetAbilitiesAmountOverSystem` counts the casts as not over.
    if (stats.AbilityAmount > 0)
        ability.AddAbilityAmount(stats.AbilityAmount);
    if (armamentSpawnPosition)
        ability.AddArmamentSpawnPosition(*armamentSpawnPosition);
    SetFlagFor(ability, stats.AbilityType, CastKinds);
    AddSetups(ability, stats);
    AddTargeting(ability, stats);
    // The cooldown begins as already ended, so the ability need not wait before its first cast.
    return PutOnEndedCooldown(ability);
}

// The critical hit is decided here, once per cast, and stored as a flag. Everything that later
// comes from the cast can share that one result.
GameEntity& AbilityFactory::CreateAbilityCast(const GameEntity& ability, ArmamentType armamentType,
                                              std::optional<int> abilityId, std::optional<int> abilityProducerId,
                                              std::optional<int> targetId) {
    GameEntity& cast = CreateGameEntity::Empty()
                           .SetAbilityCast()
                           .AddArmamentType(armamentType)
                           .SetCooldownUp()
                           .SetCrit(_crits.CritProbabilityOccurs(ability, abilityProducerId, targetId))
                           .SetFirstCast(ability.IsFirstCast());
    SetFlagFor(cast, armamentType, ArmamentKinds);
    if (ability.HasAbilityProducerEffectFx())
        cast.AddAbilityProducerEffectFx(ability.AbilityProducerEffectFx());
    // `ProducerId` is the ability here, while `AbilityProducerId` is the unit behind it.
    // `RemoveAbility` and the live cast checks search by the first, so a cast made without
    // `abilityId` is not found by them.
    if (abilityId)
        cast.AddProducerId(*abilityId);
    if (abilityProducerId)
        cast.AddAbilityProducerId(*abilityProducerId);
    if (targetId)
        cast.AddTargetId(*targetId);
    return cast;
}

void AbilityFactory::RemoveAbility(AbilityType abilityType, int producerId) {
    for (GameEntity& ability : _game.ProducerAbilities(abilityType, producerId)) {
        // Other products of the ability are skipped, so a projectile under way keeps its course.
        for (GameEntity& product : _game.GetEntitiesWithProducerId(ability.Id()))
            if (product.IsAbilityCast())
                product.SetDestructed();
        ability.SetDestructed();
    }
}

} // namespace battle
