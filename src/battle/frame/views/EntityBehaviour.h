#pragma once

#include "framework/Prelude.h"

namespace battle {

class GameEntity;

/// The scene's side of an entity.
class IEntityView {
public:
    virtual ~IEntityView() = default;

    /// Null while it is not bound.
    virtual GameEntity* Entity() const = 0;
    virtual void SetEntity(GameEntity& entity) = 0;
    virtual void ReleaseEntity() = 0;
    virtual engine::SceneObject& SceneObject() const = 0;
};

/// Makes its object the view of an entity. While bound, it retains the entity, its colliders lead to the entity, and
/// the registrars beside it have lent the entity their parts.
class EntityBehaviour final : public Component, public IEntityView {
public:
    GameEntity* Entity() const override { return _entity; }
    /// Lets go of any earlier entity first.
    void SetEntity(GameEntity& entity) override;
    void ReleaseEntity() override;
    engine::SceneObject& SceneObject() const override { return Object(); }

private:
    GameEntity* _entity = nullptr;
};

/// A behaviour that works for the entity of a view, by default the view on its own object.
class EntityDependant : public Component {
public:
    /// Throws while the view is not bound.
    GameEntity& Entity() const;

private:
    Ref<EntityBehaviour> EntityView;

    FIELDS(EntityView)
};

/// Binds a view to a fresh entity when the scene starts.
class SelfInitializedEntityView final : public Component {
private:
    void OnStart() override;

    Ref<battle::EntityBehaviour> EntityBehaviour;

    FIELDS(EntityBehaviour)
};

} // namespace battle
