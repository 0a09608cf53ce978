/*
 * Declares the interface through which battle code makes armaments and damage bookings, and the
 * final class that implements it. The two booking methods take a target's id, while the armament
 * makers take a point to act at and the unit behind the cast. The makers share one parameter list,
 * so a caller can choose among them by kind without preparing different data. The implementation
 * splits the common work into three private bases and draws on two services that it refers to but
 * does not own.
 */
#pragma once

#include "framework/Prelude.h"

namespace battle {

// Only references to these types appear below, so declarations are enough here; code that uses
// their members has to include the full types.
class GameEntity;
class IStaticDataService;
class ScaleDataService;

/// Makes armaments, which carry a cast's effects to its targets, and the bookings that reserve damage ahead of them.
class IArmamentFactory {
public:
    virtual ~IArmamentFactory() = default;

    // Books for a cast that has no armament yet: `AbilityCastSystem` calls this as it makes the
    // cast, then notes the cast's id in `CastBookings`.
    virtual GameEntity& CreatePotentialEffects(const GameEntity& ability, const GameEntity& abilityCast,
                                               int targetId) = 0;
    // Books from an armament that already exists, so neither the ability nor the cast has to be
    // passed.
    virtual GameEntity& CreatePotentialEffects(const GameEntity& armament, int targetId) = 0;

    // The ability and the cast are read-only for this and the makers below, but the producer is
    // passed open to change. The result is a reference, so callers have no null to test for.
    virtual GameEntity& CreateDummyArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                            GameEntity& abilityProducer, Vector3 at) = 0;
    virtual GameEntity& CreateHitAreaArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                              GameEntity& abilityProducer, Vector3 at) = 0;
    virtual GameEntity& CreateFullAreaArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                               GameEntity& abilityProducer, Vector3 at) = 0;
    virtual GameEntity& CreateProjectileArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                 GameEntity& abilityProducer, Vector3 at) = 0;
    virtual GameEntity& CreateVortexArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                             GameEntity& abilityProducer, Vector3 at) = 0;
    virtual GameEntity& CreateTargetPositionProjectileArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                               GameEntity& abilityProducer, Vector3 at) = 0;
    virtual GameEntity& CreateTargetDirectionProjectileArmament(const GameEntity& ability,
                                                                const GameEntity& abilityCast,
                                                                GameEntity& abilityProducer, Vector3 at) = 0;
};

class ArmamentFactory final : public IArmamentFactory {
public:
    /// Of the views of projectiles.
    static constexpr const char* ProjectilesFolder = "Projectiles/";

    // Both services are kept as references and have to outlive the factory.
    INJECT(ArmamentFactory(IStaticDataService& staticData, ScaleDataService& scales))
        : _staticData(staticData), _scales(scales) {}

    GameEntity& CreatePotentialEffects(const GameEntity& ability, const GameEntity& abilityCast, int targetId) override;
    GameEntity& CreatePotentialEffects(const GameEntity& armament, int targetId) override;

    GameEntity& CreateDummyArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                    GameEntity& abilityProducer, Vector3 at) override;
    GameEntity& CreateHitAreaArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                      GameEntity& abilityProducer, Vector3 at) override;
    GameEntity& CreateFullAreaArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                       GameEntity& abilityProducer, Vector3 at) override;
    GameEntity& CreateProjectileArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                         GameEntity& abilityProducer, Vector3 at) override;
    GameEntity& CreateVortexArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                     GameEntity& abilityProducer, Vector3 at) override;
    GameEntity& CreateTargetPositionProjectileArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                       GameEntity& abilityProducer, Vector3 at) override;
    GameEntity& CreateTargetDirectionProjectileArmament(const GameEntity& ability, const GameEntity& abilityCast,
                                                        GameEntity& abilityProducer, Vector3 at) override;

private:
    // The bases take the producer as const, so a kind that has to change the unit must do so in
    // its own method. This one gets no position, unlike the two below.
    GameEntity& CreateArmamentBase(const GameEntity& ability, const GameEntity& abilityCast,
                                   const GameEntity& abilityProducer) const;
    GameEntity& CreateFlyingBase(const GameEntity& ability, const GameEntity& abilityCast,
                                 const GameEntity& abilityProducer, Vector3 at) const;
    GameEntity& CreateProjectileBase(const GameEntity& ability, const GameEntity& abilityCast,
                                     const GameEntity& abilityProducer, Vector3 at) const;

    IStaticDataService& _staticData;
    ScaleDataService& _scales;
};

} // namespace battle
