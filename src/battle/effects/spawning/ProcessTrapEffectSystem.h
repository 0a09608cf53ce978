#pragma once

#include "battle/effects/EffectSystem.h"

namespace battle {

class ITrapFactory;
class SummonContainer;
class SummonSpawnPositionGenerator;

/// Sets a trap on a free spot of the field, if there is one.
class ProcessTrapEffectSystem final : public EffectSystem {
public:
    INJECT(ProcessTrapEffectSystem(GameContext& game, ITrapFactory& traps, SummonSpawnPositionGenerator& positions,
                                   SummonContainer& summons));

private:
    void Process(const GameEntity& effect) override;

    ITrapFactory& _traps;
    SummonSpawnPositionGenerator& _positions;
    SummonContainer& _summons;
};

} // namespace battle
