#include "battle/effects/spawning/ProcessTurretEffectSystem.h"

#include "battle/abilities/AbilityFactory.h"
#include "battle/effects/EffectEntityExtensions.h"
#include "battle/frame/presets/StaticDataService.h"
#include "battle/frame/stats/UnitStats.h"
#include "battle/units/UnitPresets.h"
#include "framework/collections/RandomExtensions.h"

#include <algorithm>

namespace battle {
namespace {

using M = GameMatcher;

constexpr float SpawnDelay = 1.5f;

} // namespace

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
    const TurretSpawnPreset& preset = _staticData.TurretSpawnPreset();
    const int spotsInColumn = preset.TurretWidth > 0 ? math::TruncateToInt(preset.ZRange * 2 / preset.TurretWidth) : 0;

    for (int sidesTried = 0; sidesTried < 2; ++sidesTried) {
        const float x = _leftSide ? preset.XPositions.y : preset.XPositions.x;
        _leftSide = !_leftSide;

        std::vector<Vector3> free;
        for (int index = 0; index < std::max(spotsInColumn, 1); ++index) {
            const Vector3 spot(x, 0, preset.TurretWidth * static_cast<float>(index) - preset.ZRange);
            if (!IsTaken(spot))
                free.push_back(spot);
        }
        if (!free.empty())
            return RandomExtensions::PickRandom(free);
    }
    return std::nullopt;
}

bool ProcessTurretEffectSystem::IsTaken(Vector3 spot) const {
    for (const GameEntity& turret : _standing) {
        if (math::SqrLength(EffectEntityExtensions::PositionOf(turret) - spot) < 1e-10f)
            return true;
    }
    return std::ranges::find(_reserved, spot) != _reserved.end();
}

Task<> ProcessTurretEffectSystem::Build(TurretOrder order) {
    _reserved.push_back(order.Position);
    const GameEntity* turret = co_await _turrets.CreateTurret(_cancellation.Token(), order);
    std::erase(_reserved, order.Position);

    if (const AbilityStatsPtr& attack = turret->TurretStats().Attack)
        _abilities.CreateAbility(attack, turret->Id(), order.Position)
            .AddStatProducerId(order.StatProducerId)
            .SetAttackAbility()
            .SetCooldownUp();
}

} // namespace battle
