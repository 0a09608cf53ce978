#pragma once

#include "engine/core/Ref.h"
#include "engine/ecs/EntityList.h"

#include <memory>
#include <span>
#include <string_view>

namespace engine::ecs {

/// Hears what happens to the members of one group. It must not change any entity.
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
    Context(std::span<const std::string_view> componentNames, std::unique_ptr<Entity> (*makeEntity)());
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
    struct MatchedGroup;

    /// A group that requires a component, with enough beside it to pass most entities by without looking at the group.
    struct Requirement {
        MatchedGroup* Group;
        uint32_t Column;
        /// Another component that the group requires, if there is one.
        int Witness;
    };

    /// The groups that mention one component, by the part of their matcher that does.
    struct Mentions {
        std::vector<Requirement> Requiring;
        std::vector<MatchedGroup*> Accepting;
        std::vector<MatchedGroup*> Excluding;
        std::vector<MatchedGroup*> Observed;
    };

    static uint32_t SlotOf(const Entity& entity) { return entity._slot; }
    size_t NewColumn();
    MatchedGroup& GroupOf(const Matcher& matcher);
    void OnAdded(Entity& entity, int component);
    void OnRemoved(Entity& entity, int component);
    void OnReplaced(Entity& entity, int component);
    void Destroy(Entity& entity);

    std::span<const std::string_view> _componentNames;
    std::unique_ptr<Entity> (*_makeEntity)();
    std::vector<std::unique_ptr<Entity>> _objects;
    std::vector<Entity*> _reusable;
    std::vector<std::unique_ptr<MatchedGroup>> _groups;
    /// Null for the columns of `_all` and of the indices.
    std::vector<MatchedGroup*> _groupsByColumn{nullptr};
    std::vector<Mentions> _mentions;
    EntityList _all{0};
    int _nextCreationIndex = 0;
};

/// A context whose entities are of class `E`.
template <class E>
class ContextOf : public Context {
public:
    explicit ContextOf(std::span<const std::string_view> componentNames)
        : Context(componentNames, []() -> std::unique_ptr<Entity> { return std::make_unique<E>(); }) {}

    E& CreateEntity() { return static_cast<E&>(NewEntity()); }
    Entities<E> GetEntities() { return Entities<E>(&AllEntities()); }
    Entities<E> GetGroup(const Matcher& matcher) { return Entities<E>(&Members(matcher)); }
};

} // namespace engine::ecs
