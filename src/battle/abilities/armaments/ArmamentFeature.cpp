#include "battle/abilities/armaments/ArmamentFeature.h"

#include "battle/effects/EffectEntityExtensions.h"
#include "framework/systems/SystemFactory.h"

namespace battle {
namespace {

using M = GameMatcher;

constexpr float ArrivalSqrDistance = 0.1f;

/// For armaments aimed at a point, and those whose target has vanished and which fly on to where it last was.
class ProcessArmamentOnTargetPositionReachedSystem final : public IExecuteSystem {
public:
    INJECT(ProcessArmamentOnTargetPositionReachedSystem(GameContext& game))
        : _flying(game.GetGroup(M::AllOf(M::Armament, M::PhysicObject, M::MoveTargetPosition))) {}

    void Execute() override {
        for (GameEntity& armament : _flying) {
            if (EffectEntityExtensions::Target(armament))
                continue;
            const Vector3 toGo = armament.MoveTargetPosition() - armament.Position();
            const Vector3 toGoBefore = armament.MoveTargetPosition() - armament.PhysicObject().LastPosition();
            // Any margin here would leave a fast armament swinging to and fro across its point for ever.
            const bool hasPassed = glm::dot(toGoBefore, toGo) < 0;
            if (hasPassed || math::SqrLength(toGo) < ArrivalSqrDistance)
                armament.SetHitImmediately();
        }
    }

private:
    Group _flying;
};

class FinalizeProcessedArmamentsSystem final : public IExecuteSystem {
public:
    INJECT(FinalizeProcessedArmamentsSystem(GameContext& game))
        : _finished(game.GetGroup(M::AllOf(M::Armament, M::Processed))) {}

    void Execute() override {
        for (GameEntity& armament : _finished)
            armament.SetProcessed(false).SetDestructed();
    }

private:
    Group _finished;
};

} // namespace

ArmamentFeature::ArmamentFeature(ISystemFactory& systems) {
    AddSystems<ProcessArmamentOnTargetPositionReachedSystem, FinalizeProcessedArmamentsSystem>(systems);
}

} // namespace battle
