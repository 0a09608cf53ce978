/*
 * Takes a view object from the prefab factory, binds it to an entity and puts it in its place. Any
 * standard exception on the way is logged, and then the steps already done are undone in reverse
 * order. The caller sees such a failure as a null result and an entity flagged as destructed.
 */
#include "battle/frame/views/EntityViewFactory.h"

#include "battle/frame/views/ViewObject.h"
#include "battle/model/GameEntity.h"
#include "data/prefabs/PrefabFactory.h"

namespace battle {

namespace {

// Lists an object tree for the error log: the name, then the component types each followed by a
// bar, then the children two spaces deeper. An object "Orc" with a child "Gun" gives "Orc", its
// types, "Children:" and "  Gun".
std::string StructureOf(const SceneObject& object, const std::string& indent = {}) {
    std::string text = indent + object.Name() + "\n" + indent;
    for (const std::unique_ptr<Component>& component : object.Components())
        text += ShortTypeName(component->Type().Id) + " | ";
    text += "\n";
    if (!object.Children().empty())
        text += indent + "Children:\n";
    for (const SceneObject* child : object.Children())
        text += StructureOf(*child, indent + "  ");
    return text;
}

// Needs the entity to be bound already, as the registrars add the parts that it asks for. An
// entity lacking a part skips that step, and one without a world position is only made active.
void Place(GameEntity& entity) {
    // Its last user may have died underground.
    if (entity.HasViewObject())
        entity.ViewObject().SetViewActive(true);

    if (!entity.HasViewWorldPosition())
        return;
    if (entity.HasPhysicObject()) {
        // The body is moved before its setup, so one that was left kinematic in the pool is still
        // kinematic while it jumps to its new place.
        entity.PhysicObject().PlaceAt(entity.ViewWorldPosition());
        entity.PhysicObject().SetupWhenSpawnFromPool();
    }
    if (entity.HasViewObject()) {
        entity.ViewObject().UpdatePosition(entity.ViewWorldPosition());
        entity.ViewObject().SetGhostActive(true);
    }
}

} // namespace

EntityBehaviour* EntityViewFactory::CreateViewForEntityFromPath(GameEntity& entity, const std::string& viewPath,
                                                                const std::string& viewName, SceneObject* parent) {
    SceneObject* object = nullptr;
    EntityBehaviour* view = nullptr;
    try {
        object = &_prefabs.Get(parent, viewPath, viewName, _farAway);
        view = object->GetComponent<EntityBehaviour>();
        if (!view)
            Fail("Created game object has no EntityBehaviour! ViewName: {0}\n{1}", viewName, StructureOf(*object));
        view->SetEntity(entity);
        Place(entity);
        return view;
    } catch (const std::exception& failure) {
        // Still null only if the factory itself threw; a missing component or a failed binding
        // leaves the object set.
        if (!object)
            Log::Error("Created game object is null! ViewPath: {0}, ViewName: {1}", viewPath, viewName);
        Log::Exception(failure);
    }

    // Reached only after a failure. The entity is released before the object goes back, or a
    // pooled view would keep hold of it.
    if (view)
        view->ReleaseEntity();
    if (object)
        ReleaseView(*object, viewName);
    entity.SetDestructed();
    return nullptr;
}

void EntityViewFactory::ReleaseView(SceneObject& view, const std::string& viewName) {
    _prefabs.Release(view, viewName);
}

} // namespace battle
