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
    _entity = &entity;
    for (IEntityComponentRegistrar* registrar : Object().GetComponents<IEntityComponentRegistrar>())
        registrar->RegisterComponents();
    for (const Collider* collider : Object().GetComponentsInChildren<Collider>(true))
        registry.Register(collider->InstanceId(), entity);
}

void EntityBehaviour::ReleaseEntity() {
    if (!_entity)
        return;

    for (IEntityComponentRegistrar* registrar : Object().GetComponents<IEntityComponentRegistrar>())
        registrar->UnregisterComponents();
    for (const Collider* collider : Object().GetComponentsInChildren<Collider>(true))
        Registry().Unregister(collider->InstanceId());
    if (_entity->HasView())
        _entity->RemoveView();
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
