#pragma once

#include "battle/model/Feature.h"

namespace battle {

/// Does one thing to every unit of a group, in every step.
class UnitSystem : public IExecuteSystem {
public:
    void Execute() final {
        for (GameEntity& unit : _units)
            Process(unit);
    }

protected:
    UnitSystem(GameContext& game, const Matcher& units) : _units(game.GetGroup(units)) {}

private:
    virtual void Process(GameEntity& unit) = 0;

    Group _units;
};

} // namespace battle
