#pragma once

#include "engine/ecs/Matcher.h"

#include <string>
#include <vector>

namespace engine::ecs {

class Context;
struct Shape;

/// An identity with numbered component slots. A subclass stores the values; this class knows which slots are filled
/// and tells the context's groups about every change.
///
/// The object of a destroyed entity is reused once nobody retains it, so keep an id, not a pointer, across steps.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Counts up over all entities that the context has made.
    int CreationIndex() const { return _creationIndex; }
    /// False once it is destroyed.
    bool IsEnabled() const { return _isEnabled; }

    bool Has(int component) const { return _components.Contains(component); }
    const ComponentSet& Components() const { return _components; }

    /// Removes every component and takes the entity out of its context.
    void Destroy();

    /// Keeps the object from being reused. An owner retains at most once.
    void Retain(const void* owner);
    void Release(const void* owner);
    bool IsRetainedBy(const void* owner) const;
    /// The context counts as an owner until the entity is destroyed.
    int RetainCount() const { return static_cast<int>(_owners.size()) + (_isEnabled ? 1 : 0); }

    virtual std::string ToString() const { return BaseToString(); }
    std::string BaseToString() const;

protected:
    // A subclass asks first, then writes the value, then commits, so that observers only ever see the new value.
    void CheckCanAdd(int component) const {
        if (!_isEnabled || Has(component)) [[unlikely]]
            FailToAdd(component);
    }
    void CheckCanReplace(int component) const {
        if (!_isEnabled) [[unlikely]]
            FailOn("replace", component, "it is destroyed");
    }
    /// After `CheckCanAdd`.
    void CommitAdded(int component) { Toggle(component); }
    /// Adds the component if it is absent, and otherwise tells the observers that it was replaced.
    void Commit(int component);

    void Remove(int component);
    void SetPresent(int component, bool isPresent) {
        if (isPresent == Has(component))
            return;
        // Only an addition can get here on a destroyed entity, since it has no components left to clear.
        if (!_isEnabled) [[unlikely]]
            FailOn("add", component, "it is destroyed");
        Toggle(component);
    }
    [[noreturn]] void FailAbsent(int component) const;

    /// Lets go of whatever the value in an emptied slot holds.
    virtual void ResetValue(int component) = 0;

    ComponentSet _components;

private:
    friend class Context;
    friend class EntityList;

    [[noreturn]] void FailOn(const char* verb, int component, const char* reason) const;
    [[noreturn]] void FailToAdd(int component) const;
    /// Adds the component if it is absent and removes it otherwise, and moves the entity between groups to match.
    /// It is the one way in for every such change, so that the way through the groups is not split over calls.
    void Toggle(int component);

    Context* _context = nullptr;
    /// What it shares with the entities that have the same components.
    Shape* _shape = nullptr;
    std::vector<const void*> _owners;
    int _creationIndex = 0;
    /// The number of the object, which outlasts the entity.
    uint32_t _slot = 0;
    bool _isEnabled = false;
};

} // namespace engine::ecs
