/*
 * Chooses a spot beside the road for a turret and builds it there asynchronously. The spots form
 * two columns, and a side flag kept between calls makes turrets alternate. Because building takes
 * time, a chosen spot is held in a reserved list until the turret has been created, and the test
 * for taken spots looks at both standing and reserved ones. Once built, the turret receives its
 * attack ability.
 */
#include "battle/effects/spawning/ProcessTurretEffectSystem.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/UnitStats.h"
#include "battle/units/UnitPresets.h"

#include <algorithm>

namespace battle {
namespace {

using M = GameMatcher;

constexpr float SpawnDelay = 1.5f;

} // namespace

std::optional<Vector3> PickTurretSpot(const TurretSpawnPreset& preset, bool& secondSide,
                                      const std::function<bool(Vector3)>& isTaken) {
    // With ZRange 10 and TurretWidth 4, 20 / 4 gives 5 spots, at z -10, -6, -2, 2 and 6. A
    // remainder is cut off. A width of zero or less would break the division, so it gives a single
    // spot.
    const int spotsInColumn =
        std::max(preset.TurretWidth > 0 ? math::TruncateToInt(preset.ZRange * 2 / preset.TurretWidth) : 0, 1);
    const auto spotAt = [&](float x, int index) {
        return Vector3(x, 0, preset.TurretWidth * static_cast<float>(index) - preset.ZRange);
    };

    // With every spot taken, the search below would never end.
    bool isAnyFree = false;
    for (const float x : {preset.XPositions.x, preset.XPositions.y}) {
        for (int index = 0; index < spotsInColumn && !isAnyFree; ++index)
            isAnyFree = !isTaken(spotAt(x, index));
    }
    // The side flag has not been touched yet, so a failed search does not cost a side its turn.
    if (!isAnyFree)
        return std::nullopt;

    // Each try goes to the other side, so a taken spot sends the turret across the road.
    while (true) {
        const float x = secondSide ? preset.XPositions.y : preset.XPositions.x;
        // Flipped before the spot is tested, so a taken spot uses up that side's turn as well.
        // After a success the flag already points to the other side for the next turret.
        secondSide = !secondSide;
        if (const Vector3 spot = spotAt(x, Random::Range(0, spotsInColumn)); !isTaken(spot))
            return spot;
    }
}

ProcessTurretEffectSystem::ProcessTurretEffectSystem(GameContext& game, ITurretFactory& turrets,
                                                     IAbilityFactory& abilities, IStaticDataService& staticData)
    : EffectSystem(game, M::AllOf(M::TurretEffect, M::AbilityProducerId, M::TurretSetup)),
      _standing(game.GetGroup(M::Turret)),
      _turrets(turrets),
      _abilities(abilities),
      _staticData(staticData) {}

void ProcessTurretEffectSystem::Process(const GameEntity& effect) {
    const GameEntity* unit = EffectEntityExtensions::AbilityProducer(effect);
    if (!unit || !unit->HasUnitRarity())
        return;

    if (const std::optional<Vector3> spot = PickSpot())
        Launch(Build({.TurretId = effect.TurretSetup().TurretId,
                      .Level = unit->UnitLevel(),
                      .Rarity = unit->UnitRarity(),
                      .StatsType = unit->UnitStatsType(),
                      .Position = *spot,
                      .StatProducerId = unit->Id(),
                      .SpawnDelay = SpawnDelay,
                      .SpawnFx = effect.TurretSetup().SpawnFx}));
}

std::optional<Vector3> ProcessTurretEffectSystem::PickSpot() {
    return PickTurretSpot(_staticData.TurretSpawnPreset(), _leftSide, [this](Vector3 spot) { return IsTaken(spot); });
}

// Standing turrets are compared by distance, where a squared 1e-10 means closer than 0.00001,
// enough to absorb float noise between a turret and its spot. Neighbouring spots are a whole
// turret width apart.
bool ProcessTurretEffectSystem::IsTaken(Vector3 spot) const {
    for (const GameEntity& turret : _standing) {
        if (math::SqrLength(EffectEntityExtensions::PositionOf(turret) - spot) < 1e-10f)
            return true;
    }
    return std::ranges::find(_reserved, spot) != _reserved.end();
}

// Takes the order by value, because the coroutine goes on after Process has returned and must not
// lean on its locals.
Task<> ProcessTurretEffectSystem::Build(TurretOrder order) {
    // Reserved before the wait, so that another effect cannot choose this spot while the turret is
    // being made.
    _reserved.push_back(order.Position);
    const GameEntity* turret = co_await _turrets.CreateTurret(_cancellation.Token(), order);
    std::erase(_reserved, order.Position);

    // A turret whose stats hold no attack gets no ability. The ability belongs to the turret, but
    // the unit that called it is recorded as the stat producer.
    if (const AbilityStatsPtr& attack = turret->TurretStats().Attack)
        _abilities.CreateAbility(attack, turret->Id(), order.Position)
            .AddStatProducerId(order.StatProducerId)
            .SetAttackAbility()
            .SetCooldownUp();
}

} // namespace battle
