/*
 * Ties a scene object to an entity and undoes the tie. SetEntity retains the entity, lets the
 * registrars add their parts and maps the collider ids to it; ReleaseEntity takes these back and
 * gives up the entity last. The registrars reach the entity through EntityDependant::Entity, so
 * they work only while _entity is set.
 */
#include "battle/frame/views/EntityBehaviour.h"

#include "battle/frame/views/Registrars.h"
#include "battle/model/GameContext.h"
#include "battle/model/PhysicsService.h"
#include "engine/physics/Collider.h"
#include "framework/di/DiWrapper.h"

namespace battle {

REGISTER_COMPONENT(EntityBehaviour)
REGISTER_COMPONENT(SelfInitializedEntityView)

namespace {

ICollisionRegistry& Registry() {
    return DiWrapper::Resolver().Get<ICollisionRegistry>();
}

} // namespace

void EntityBehaviour::SetEntity(GameEntity& entity) {
    ReleaseEntity();
    ICollisionRegistry& registry = Registry();

    entity.AddView(*this).SetBindedView().Retain(this);
    // Set before the registrars run, since their Entity() would throw otherwise. If one of them
    // fails, ReleaseEntity can still undo the part that was done.
    _entity = &entity;
    // Pooled views are bound and released in steps that create nothing, and such steps should not allocate.
    Object().ForEachComponent<IEntityComponentRegistrar>(
        [](IEntityComponentRegistrar& registrar) { registrar.RegisterComponents(); });
    Object().ForEachComponent<Collider>(
        [&](const Collider& collider) { registry.Register(collider.InstanceId(), entity); }, true, true);
}

void EntityBehaviour::ReleaseEntity() {
    // Makes a second release, or one after a failed binding, harmless to call.
    if (!_entity)
        return;

    // Comes first because unregistering still needs the bound entity.
    Object().ForEachComponent<IEntityComponentRegistrar>(
        [](IEntityComponentRegistrar& registrar) { registrar.UnregisterComponents(); });
    ICollisionRegistry& registry = Registry();
    Object().ForEachComponent<Collider>(
        [&registry](const Collider& collider) { registry.Unregister(collider.InstanceId()); }, true, true);
    if (_entity->HasView())
        _entity->RemoveView();
    // The field is emptied before the entity is let go, so the view no longer points to it if this
    // was the last hold.
    std::exchange(_entity, nullptr)->Release(this);
}

GameEntity& EntityDependant::Entity() const {
    if (GameEntity* entity = EntityView->Entity())
        return *entity;
    Fail("'{0}' is not bound to an entity", Object().Path());
}

void SelfInitializedEntityView::OnStart() {
    EntityBehaviour->SetEntity(CreateGameEntity::Empty());
}

} // namespace battle
