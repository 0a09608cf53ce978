/*
 * Drives the passes of each frame and owns the objects that live as long as one run. The
 * constructor registers the engine in a file-wide pointer, which is how `GetLocal` finds it. The
 * pointer is cleared last in the destructor, so objects destroyed there can still reach the
 * engine.
 */
#include "engine/core/Engine.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine() {
    if (current)
        Fail("An engine is already running");
    current = this;
}

Engine::~Engine() {
    Shutdown();
    while (!_locals.empty()) {
        // Taken out of the list before it is destroyed, since its destructor may create another
        // local and so add to the list.
        std::shared_ptr<void> newest = std::move(_locals.back());
        _locals.pop_back();
        void* const address = newest.get();
        newest.reset();
        // Cleared only after the destructor has run, which can thus still find its own object. A
        // later request makes a new one, and this loop destroys that as well.
        std::ranges::replace(_localsBySlot, address, nullptr);
        FreeGarbage();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        Fail("No engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::RunFrame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    Run(Phase::Input);
    Run(Phase::Start);
    while (Time::NextFixedStep()) {
        Run(Phase::FixedUpdate);
        Run(Phase::FixedTasks);
        Run(Phase::Physics);
    }
    for (const Phase phase : {Phase::Update, Phase::Tasks, Phase::Tweens, Phase::Animation, Phase::LateUpdate,
                              Phase::Layout, Phase::EndOfFrame})
        Run(phase);
    FreeGarbage();
}

Subscription Engine::On(Phase phase, Action handler) {
    return _phases.at(static_cast<size_t>(phase)).Subscribe([handler = std::move(handler)] { Log::Guard(handler); });
}

void Engine::FreeLater(std::shared_ptr<void> object) {
    _garbage.push_back(std::move(object));
}

void Engine::Shutdown() {
    // The flag is set before any stage is raised, so a handler that calls this again returns at
    // once.
    if (std::exchange(_isShutDown, true))
        return;
    for (const Event<>* stage : {&Quitting, &Unloading, &TearingDown})
        Log::Guard([&] { stage->Invoke(); });
    FreeGarbage();
}

size_t Engine::NewLocalSlot() {
    // Counts for the whole process, because each type keeps its slot number across engines.
    static size_t count = 0;
    return count++;
}

void* Engine::GetLocal(size_t slot, Factory create) {
    Engine& engine = Current();
    if (slot >= engine._localsBySlot.size())
        engine._localsBySlot.resize(slot + 1);
    if (!engine._localsBySlot[slot]) {
        // Creating one local may ask for others and resize the table, so the slot is indexed
        // afresh afterwards. Those others enter the list first and are therefore destroyed later.
        std::shared_ptr<void> made = create();
        engine._localsBySlot[slot] = made.get();
        engine._locals.push_back(std::move(made));
    }
    return engine._localsBySlot[slot];
}

void Engine::Run(Phase phase) {
    _phases.at(static_cast<size_t>(phase)).Invoke();
}

void Engine::FreeGarbage() {
    // In the order handed over; a destructor may hand over more.
    for (size_t i = 0; i < _garbage.size(); ++i)
        std::shared_ptr<void>(std::move(_garbage[i])).reset();
    _garbage.clear();
}

} // namespace engine
