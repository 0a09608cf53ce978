/*
 * Runs systems pass by pass and gathers entities for the reactive ones. Add enters a system in the
 * list of each pass it implements, and a pass walks its list in the order of adding. Observer
 * calls fill a reactive system's collection, which Execute hands over as one batch. The address of
 * each entity list serves as its owner, so an entity in two lists is retained separately for each.
 */
#include "engine/ecs/Systems.h"

#include <utility>

namespace engine::ecs {

namespace {

template <class Pass>
void JoinIfImplemented(ISystem& system, std::vector<Pass*>& members) {
    // The interfaces derive virtually from ISystem, so a static cast could not go down from it.
    if (Pass* member = dynamic_cast<Pass*>(&system))
        members.push_back(member);
}

/// Each list is the owner of the entities in it.
void ReleaseAll(std::vector<Entity*>& entities) {
    for (Entity* entity : entities)
        entity->Release(&entities);
    entities.clear();
}

} // namespace

Systems::Systems() = default;
Systems::~Systems() = default;

void Systems::Add(std::shared_ptr<ISystem> system) {
    JoinIfImplemented(*system, _initializing);
    JoinIfImplemented(*system, _executing);
    JoinIfImplemented(*system, _cleaning);
    JoinIfImplemented(*system, _tearingDown);
    // Moved last because the calls above still read the pointer. The pass lists hold plain
    // pointers, which this ownership keeps valid.
    _children.push_back(std::move(system));
}

void Systems::Initialize() {
    for (IInitializeSystem* system : _initializing)
        system->Initialize();
}

void Systems::Execute() {
    for (IExecuteSystem* system : _executing)
        system->Execute();
}

void Systems::Cleanup() {
    for (ICleanupSystem* system : _cleaning)
        system->Cleanup();
}

void Systems::TearDown() {
    for (ITearDownSystem* system : _tearingDown)
        system->TearDown();
}

// Reactive systems and nested lists are both execute systems, so walking that one pass finds them
// at every depth.
template <class Visit>
void Systems::ForEachReactive(Visit visit) {
    for (IExecuteSystem* system : _executing) {
        if (auto* reactive = dynamic_cast<ReactiveSystemBase*>(system))
            visit(*reactive);
        else if (auto* nested = dynamic_cast<Systems*>(system))
            nested->ForEachReactive(visit);
    }
}

void Systems::ActivateReactiveSystems() {
    ForEachReactive([](ReactiveSystemBase& system) { system.Activate(); });
}

void Systems::DeactivateReactiveSystems() {
    ForEachReactive([](ReactiveSystemBase& system) { system.Deactivate(); });
}

void Systems::ClearReactiveSystems() {
    ForEachReactive([](ReactiveSystemBase& system) { system.Clear(); });
}

ReactiveSystemBase::ReactiveSystemBase(Context& context, const Trigger& trigger)
    : _context(context), _trigger(trigger) {
    Activate();
}

ReactiveSystemBase::~ReactiveSystemBase() {
    if (_context)
        Deactivate();
}

void ReactiveSystemBase::Activate() {
    // The constructor has already activated the system, so a later call must not register the
    // observer twice.
    if (!std::exchange(_isActive, true))
        _context->Observe(_trigger.Members, *this);
}

void ReactiveSystemBase::Deactivate() {
    if (std::exchange(_isActive, false))
        _context->StopObserving(_trigger.Members, *this);
    Clear();
}

void ReactiveSystemBase::Clear() {
    ReleaseAll(_collected);
}

void ReactiveSystemBase::Execute() {
    if (_collected.empty())
        return;

    // Each entity is retained for the new list before the old one releases it, so a destroyed
    // entity never drops to zero owners in between. With the collection emptied first, changes
    // made by React are gathered for the next run.
    for (Entity* entity : _collected) {
        entity->Retain(&_running);
        _running.push_back(entity);
    }
    ReleaseAll(_collected);

    try {
        React(_running);
    } catch (...) {
        // Without this, the entities would stay in the running list, and retaining one of them
        // again in the next run would fail.
        ReleaseAll(_running);
        throw;
    }
    ReleaseAll(_running);
}

void ReactiveSystemBase::OnEntered(Entity& entity) {
    if (_trigger.OnAdded)
        Collect(entity);
}

void ReactiveSystemBase::OnLeft(Entity& entity) {
    if (_trigger.OnRemoved)
        Collect(entity);
}

void ReactiveSystemBase::OnUpdated(Entity& entity) {
    // Neither flag is asked, since a replacement counts as both leaving and entering.
    Collect(entity);
}

void ReactiveSystemBase::Collect(Entity& entity) {
    // Being retained by the list means being in it, so an entity that changes three times before a
    // run is listed once, at its first change.
    if (entity.IsRetainedBy(&_collected))
        return;
    entity.Retain(&_collected);
    _collected.push_back(&entity);
}

} // namespace engine::ecs
