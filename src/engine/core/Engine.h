#pragma once

#include "engine/core/Event.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The passes of one frame, in order. The three fixed ones run zero or more times.
enum class Phase {
    Input,
    Start,
    FixedUpdate,
    FixedTasks,
    Physics,
    Update,
    Tasks,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    EndOfFrame,
};

/// One run of the engine: the loop, and the owner of all state that would otherwise be global (see `Local`).
/// One exists at a time, and a process may make many in turn. The host calls `RunFrame` and then draws.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    /// Runs the fixed steps that `realSeconds` covers, then one frame.
    void RunFrame(float realSeconds);

    /// Subscribes to a pass of the loop. A failing handler is logged and does not stop the others.
    Subscription On(Phase phase, Action handler);

    /// Keeps an object until the end of the frame, because code further up the stack may still be using it.
    void FreeLater(std::shared_ptr<void> object);

    /// Asks the host to end the run after this frame; a status other than 0 says that the run failed.
    void Quit(int status = 0) {
        _isQuitRequested = true;
        _exitStatus = status != 0 ? status : _exitStatus;
    }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// What the process is to end with.
    int ExitStatus() const { return _exitStatus; }

    /// Raises `Quitting`, `Unloading` and `TearingDown`, once. The destructor calls it too.
    void Shutdown();

    /// The game's last chance to save; everything still works.
    Event<> Quitting;
    /// Services are disposed here, while the scene still stands.
    Event<> Unloading;
    /// Scene objects and tasks are destroyed here, while every `Local` still exists.
    Event<> TearingDown;
    Event<bool> FocusChanged;
    Event<> LowMemory;

    /// Stands for "running under development": cheats and validators look at it.
    bool IsDebug = false;
    bool RunsInBackground = false;
    bool UsesVerticalSync = true;
    int TargetFrameRate = 60;

private:
    template <class T>
    friend T& Local();

    using Factory = std::shared_ptr<void> (*)();
    static size_t NewLocalSlot();
    static void* GetLocal(size_t slot, Factory create);
    void Run(Phase phase);
    void FreeGarbage();

    std::array<Event<>, static_cast<size_t>(Phase::EndOfFrame) + 1> _phases;
    std::vector<void*> _localsBySlot;
    std::vector<std::shared_ptr<void>> _locals;
    std::vector<std::shared_ptr<void>> _garbage;
    bool _isQuitRequested = false;
    int _exitStatus = 0;
    bool _isShutDown = false;
};

/// The running engine's one instance of `T`: made on first use and destroyed with the engine, newest first.
/// It takes the place of every mutable static, so that nothing leaks from one run into the next.
template <class T>
T& Local() {
    static const size_t slot = Engine::NewLocalSlot();
    return *static_cast<T*>(Engine::GetLocal(slot, [] { return std::shared_ptr<void>(new T()); }));
}

} // namespace engine
