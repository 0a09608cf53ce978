/*
 * Loads animator controllers by name, completes each from its chain of bases, and keeps the result
 * so that animators share it.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {

struct LoadedControllers {
    std::map<std::string, std::shared_ptr<const AnimatorController>> ByName;
};

// What the controller has itself wins, except that a flag set in the base cannot be turned off.
void Inherit(AnimatorController& controller, const AnimatorController& base) {
    controller.Unscaled = controller.Unscaled || base.Unscaled;
    controller.RestartOnEnable = controller.RestartOnEnable || base.RestartOnEnable;
    if (controller.Default.empty())
        controller.Default = base.Default;
    for (const AnimatorState& state : base.States) {
        if (!controller.Find(state.Name))
            controller.States.push_back(state);
    }
}

AnimatorController Read(const std::string& name, int depth = 0) {
    constexpr int MostBases = 8;
    // Eight bases in a row are allowed; a ninth counts as a cycle.
    if (depth > MostBases)
        Fail("The animator controller '{0}' is its own base", name);
    auto controller = Resources::LoadData<AnimatorController>("Animations/" + name);
    if (!controller.Base.empty())
        Inherit(controller, Read(controller.Base, depth + 1));
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
    // A reference to the map's entry, so that the assignment below stores the controller for later
    // calls.
    auto& loaded = Local<LoadedControllers>().ByName[name];
    if (!loaded)
        loaded = std::make_shared<const AnimatorController>(Read(name));
    return loaded;
}

const AnimatorState* AnimatorController::Find(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &AnimatorState::Name);
    // Points into `States`, so it holds only until that vector changes.
    return found != States.end() ? &*found : nullptr;
}

} // namespace engine
