#pragma once

#include "battle/model/GameContext.h"
#include "engine/ecs/Systems.h"
#include "framework/Prelude.h"

namespace framework {
class ISystemFactory;
class ITimeService;
} // namespace framework

namespace battle {

using ecs::ICleanupSystem;
using ecs::IExecuteSystem;
using ecs::IInitializeSystem;
using ecs::ITearDownSystem;
using ReactiveSystem = ecs::ReactiveSystem<GameEntity>;

/// A group of battle systems. Its constructor adds them in the order they run.
class Feature : public ecs::Systems {
protected:
    template <class... Children>
    void AddSystems(std::same_as<ISystemFactory> auto& systems) {
        (Add(systems.template Create<Children>()), ...);
    }
};

/// A system that runs on the first tick and then at an interval. Overshooting the interval delays the next run.
class TimerExecuteSystem : public IExecuteSystem {
public:
    void Execute() final;

protected:
    TimerExecuteSystem(float executeIntervalSeconds, ITimeService& time)
        : _executeIntervalSeconds(executeIntervalSeconds), _time(time) {}

    virtual void ExecuteOnInterval() = 0;

private:
    float _executeIntervalSeconds;
    ITimeService& _time;
    float _timeToExecute = 0;
};

} // namespace battle
