/*
 * Keeps the two hidden objects that the scene's trees hang from, and runs component callbacks in
 * four engine phases. `Schedule` adds a component to the lists of the passes it wants; `Run` later
 * walks a list, calls its members and drops those no longer interested. Both update
 * `_listedPasses` along with the lists, so that a component is not entered twice.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

struct Scene::State {
    struct Pass {
        Component::PassBit Bit;
        void (Component::*Callback)();
        std::vector<Ref<Component>> Members = {};
    };

    SceneObject Top{"Top"};
    SceneObject Templates{"Templates"};
    Pass Start{Component::StartPass, &Component::OnStart};
    Pass FixedUpdate{Component::FixedUpdatePass, &Component::OnFixedUpdate};
    Pass Update{Component::UpdatePass, &Component::OnUpdate};
    Pass LateUpdate{Component::LateUpdatePass, &Component::OnLateUpdate};
    // Declared last, so it is destroyed before the passes and objects that its handlers reach
    // through `this`.
    std::vector<Subscription> Subscriptions;

    State() {
        Top._isActive = true;
        Templates._isActiveSelf = false;
        Engine& engine = Engine::Current();
        Subscriptions.push_back(engine.On(Phase::Start, [this] { Run(Start); }));
        Subscriptions.push_back(engine.On(Phase::FixedUpdate, [this] { StartThenRun(FixedUpdate); }));
        Subscriptions.push_back(engine.On(Phase::Update, [this] { StartThenRun(Update); }));
        Subscriptions.push_back(engine.On(Phase::LateUpdate, [this] { StartThenRun(LateUpdate); }));
        Subscriptions.push_back(engine.TearingDown.Subscribe([this] { DestroyAll(); }));
    }

    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { DestroyAll(); }

    void DestroyAll() {
        for (SceneObject* holder : {&Top, &Templates}) {
            while (!holder->Children().empty())
                holder->Children().back()->Destroy();
        }
    }

    void StartThenRun(Pass& pass) {
        // A component may have been enabled since the last phase, and its `OnStart` has to come
        // before its first update.
        Run(Start);
        Run(pass);
    }

    /// Calls the members in order, dropping those that were disabled or have lost interest.
    static void Run(Pass& pass) {
        const bool isStart = pass.Bit == Component::StartPass;
        size_t kept = 0;
        // The size is read again on each turn, because a callback may schedule more components;
        // those are reached in this same run.
        for (size_t i = 0; i < pass.Members.size(); ++i) {
            Component* component = pass.Members[i].Get();
            if (!component)
                continue;
            if (!component->_isRunning || !(component->_wantedPasses & pass.Bit)) {
                component->_listedPasses &= ~pass.Bit;
                continue;
            }
            pass.Members[kept++] = pass.Members[i];
            // Cleared before the call, so `OnStart` is not repeated when the next run meets this
            // entry and drops it.
            if (isStart)
                component->_wantedPasses &= ~Component::StartPass;
            // A component enabled in the middle of an update pass still awaits its start, so it
            // keeps its place but is not called yet.
            if (!(component->_wantedPasses & Component::StartPass))
                Log::Guard([&] { (component->*pass.Callback)(); });
        }
        pass.Members.resize(kept);
    }
};

SceneObject& Scene::Top() {
    return Local<State>().Top;
}

SceneObject& Scene::Templates() {
    return Local<State>().Templates;
}

void Scene::Schedule(Component& component) {
    auto& state = Local<State>();
    for (State::Pass* pass : {&state.Start, &state.FixedUpdate, &state.Update, &state.LateUpdate}) {
        // With wanted bits 0110 and listed bits 0010, just the pass with bit 0100 gains an entry.
        if (component._wantedPasses & ~component._listedPasses & pass->Bit) {
            component._listedPasses |= pass->Bit;
            pass->Members.emplace_back(component);
        }
    }
}

} // namespace engine
