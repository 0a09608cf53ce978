/*
 * Flags the input entities of the last run as destructed, then makes a new one if the input
 * service holds a tap.
 */
#include "battle/frame/InputFeature.h"

#include "framework/systems/SystemFactory.h"
#include "ui/input/IInputService.h"

namespace battle {

namespace {

class ClearInputsSystem final : public IExecuteSystem {
public:
    INJECT(ClearInputsSystem(GameContext& game)) : _inputs(game.GetGroup(GameMatcher::Input)) {}

    void Execute() override {
        for (GameEntity& input : _inputs)
            input.SetDestructed();
    }

private:
    Group _inputs;
};

class EmitInputSystem final : public IExecuteSystem {
public:
    INJECT(EmitInputSystem(ui::IInputService& input)) : _input(input) {}

    void Execute() override {
        // The exchange empties the service's slot while reading it, so one tap makes one entity.
        if (const std::optional<Vector3> tap = std::exchange(_input.WorldPosClicked, std::nullopt))
            CreateGameEntity::Empty().AddInputWorldPosition(*tap).SetInput();
    }

private:
    ui::IInputService& _input;
};

} // namespace

InputFeature::InputFeature(ISystemFactory& systems) {
    // Clearing must come first, or it would also flag the tap emitted in this run.
    AddSystems<ClearInputsSystem, EmitInputSystem>(systems);
}

} // namespace battle
