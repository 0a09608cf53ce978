#pragma once

#include "battle/effects/EffectSystem.h"
#include "battle/units/turrets/TurretFactory.h"

namespace battle {

class IAbilityFactory;
class IStaticDataService;
struct TurretSpawnPreset;

/// A free spot for a turret, on the two sides in turn: each try picks a random spot of the next side, until one is
/// free. `secondSide` says which side is next, and is left for the next turret. None when every spot is taken.
std::optional<Vector3> PickTurretSpot(const TurretSpawnPreset& preset, bool& secondSide,
                                      const std::function<bool(Vector3)>& isTaken);

/// Builds a short-lived turret beside the road, on the two sides in turn, if a spot is free.
class ProcessTurretEffectSystem final : public EffectSystem, public ITearDownSystem, public Owner {
public:
    INJECT(ProcessTurretEffectSystem(GameContext& game, ITurretFactory& turrets, IAbilityFactory& abilities,
                                     IStaticDataService& staticData));

    void TearDown() override { _cancellation.Cancel(); }

private:
    void Process(const GameEntity& effect) override;
    std::optional<Vector3> PickSpot();
    bool IsTaken(Vector3 spot) const;
    Task<> Build(TurretOrder order);

    Group _standing;
    ITurretFactory& _turrets;
    IAbilityFactory& _abilities;
    IStaticDataService& _staticData;
    /// The spots of the turrets that are still being built.
    std::vector<Vector3> _reserved;
    bool _leftSide = false;
    CancellationSource _cancellation;
};

} // namespace battle
