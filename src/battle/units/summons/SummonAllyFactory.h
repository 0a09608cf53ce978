/*
 * Offers the creation of allies behind an interface, with one implementation that draws on the
 * stats and ability factories. An ally is created first, and its spawn ability afterwards, because
 * that call needs the ally's entity. The hit radius can be asked for at any time, for example to
 * find free ground before the ally exists.
 */
#pragma once

#include "battle/units/summons/SummonTypes.h"
#include "meta/collection/units/UnitRarity.h"

namespace battle {

class GameEntity;
class IAbilityFactory;
class IStatsFactory;

/// Builds the allies that abilities call onto the field. Their attacks are made when they reach a target.
class ISummonAllyFactory {
public:
    virtual ~ISummonAllyFactory() = default;

    // Reads the producer only for its id and stats type; the ally's own level and rarity come from
    // the arguments.
    virtual GameEntity& CreateAlly(SummonUnitType summonUnitType, int allyId, int allyLevel,
                                   meta::UnitRarity allyRarity, const GameEntity& producer, Vector3 worldPosition) = 0;
    /// Does nothing for an ally without a spawn ability.
    virtual void CreateSpawnAbilityForAlly(int allyId, int allyLevel, meta::UnitRarity allyRarity,
                                           const GameEntity& ally, Vector3 worldPosition) = 0;
    // Gives the same radius that CreateAlly puts on the entity for equal arguments.
    virtual float GetHitRadius(int allyId, int allyLevel, meta::UnitRarity allyRarity) const = 0;
};

class SummonAllyFactory final : public ISummonAllyFactory {
public:
    static constexpr const char* UnitsFolder = "Units/Champions/";

    INJECT(SummonAllyFactory(IStatsFactory& stats, IAbilityFactory& abilities))
        : _stats(stats), _abilities(abilities) {}

    GameEntity& CreateAlly(SummonUnitType summonUnitType, int allyId, int allyLevel, meta::UnitRarity allyRarity,
                           const GameEntity& producer, Vector3 worldPosition) override;
    void CreateSpawnAbilityForAlly(int allyId, int allyLevel, meta::UnitRarity allyRarity, const GameEntity& ally,
                                   Vector3 worldPosition) override;
    float GetHitRadius(int allyId, int allyLevel, meta::UnitRarity allyRarity) const override;

private:
    // Both factories are held by reference and must outlive this one.
    IStatsFactory& _stats;
    IAbilityFactory& _abilities;
};

} // namespace battle
