#pragma once

#include "engine/core/Ref.h"
#include "engine/ecs/EntityList.h"

#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

namespace engine::ecs {

struct ShapeChange;

/// Hears what happens to the members of one group. It must not change any entity, nor make a group.
class IGroupObserver {
public:
    virtual ~IGroupObserver() = default;
    virtual void OnEntered(Entity& entity) = 0;
    virtual void OnLeft(Entity& entity) = 0;
    /// A member's component that the matcher mentions was replaced, perhaps by an equal value.
    virtual void OnUpdated(Entity& entity) = 0;
};

/// A world of entities. It keeps one group for each distinct matcher; a change of a component touches only the groups
/// that mention it.
class Context : public Tracked {
public:
    /// `holding` are the components whose values hold something, such as a shared record, that a destroyed entity
    /// must let go of.
    Context(std::span<const std::string_view> componentNames, const ComponentSet& holding,
            std::unique_ptr<Entity> (*makeEntity)());
    ~Context() override;

    std::string_view ComponentName(int component) const;
    int Count() const { return _all.Count(); }

    void Observe(const Matcher& matcher, IGroupObserver& observer);
    void StopObserving(const Matcher& matcher, IGroupObserver& observer);

protected:
    Entity& NewEntity();
    EntityList& AllEntities() { return _all; }
    EntityList& Members(const Matcher& matcher);

private:
    friend class Entity;
    friend class EntityIndex;
    friend struct Shape;
    friend struct ShapeChange;
    struct MatchedGroup;

    /// The groups that mention one component, by the part of their matcher that does.
    struct Mentions {
        std::vector<MatchedGroup*> Requiring;
        std::vector<MatchedGroup*> Accepting;
        std::vector<MatchedGroup*> Excluding;
        std::vector<MatchedGroup*> Observed;
    };

    struct ShapeHash {
        size_t operator()(const ComponentSet& components) const;
    };

    static uint32_t SlotOf(const Entity& entity) { return entity._slot; }
    /// Places for one more list, or for lists that share them.
    EntityList::Places& NewColumn();
    MatchedGroup& GroupOf(const Matcher& matcher);
    Shape& ShapeOf(const ComponentSet& components);
    /// What adding or removing the component does to an entity of the shape.
    const ShapeChange& ChangeOf(Shape& shape, int component);
    const ShapeChange& AddChange(Shape& shape, int component);
    /// After a component was added or removed.
    void OnChanged(Entity& entity, int component);
    void OnReplaced(Entity& entity, int component);
    void Destroy(Entity& entity);

    std::span<const std::string_view> _componentNames;
    ComponentSet _holding;
    std::unique_ptr<Entity> (*_makeEntity)();
    std::vector<std::unique_ptr<Entity>> _objects;
    std::vector<Entity*> _reusable;
    std::vector<std::unique_ptr<MatchedGroup>> _groups;
    std::vector<Mentions> _mentions;
    std::unordered_map<ComponentSet, std::unique_ptr<Shape>, ShapeHash> _shapes;
    Shape* _noComponents = nullptr;
    /// One entry for each entity object in each.
    std::deque<EntityList::Places> _columns;
    EntityList _all{NewColumn()};
    int _nextCreationIndex = 0;
    int _notifying = 0;
};

/// A context whose entities are of class `E`.
template <class E>
class ContextOf : public Context {
public:
    ContextOf(std::span<const std::string_view> componentNames, const ComponentSet& holding)
        : Context(componentNames, holding, []() -> std::unique_ptr<Entity> { return std::make_unique<E>(); }) {}

    E& CreateEntity() { return static_cast<E&>(NewEntity()); }
    Entities<E> GetEntities() { return Entities<E>(&AllEntities()); }
    Entities<E> GetGroup(const Matcher& matcher) { return Entities<E>(&Members(matcher)); }
};

} // namespace engine::ecs
