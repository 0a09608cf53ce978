/*
 * Checks each request against the entity's state, then passes it to the context or to Toggle,
 * which moves the entity between groups. Owners are kept as a list of addresses, and the context
 * counts as one more while the entity is enabled. That count decides when the object of a
 * destroyed entity may be reused.
 */
#include "engine/ecs/Entity.h"

#include "engine/core/Error.h"
#include "engine/ecs/Context.h"

#include <algorithm>

namespace engine::ecs {

Entity::~Entity() = default;

void Entity::Destroy() {
    if (!_isEnabled)
        Fail("Cannot destroy {0}: it is already destroyed", BaseToString());
    _context->Destroy(*this);
}

void Entity::Retain(const void* owner) {
    if (IsRetainedBy(owner))
        Fail("{0} is already retained by this owner", ToString());
    // A destroyed entity that someone still retains can gain further owners, but with none left
    // its object may already be waiting for reuse.
    if (RetainCount() == 0)
        Fail("Cannot retain {0}: it is destroyed", BaseToString());
    _owners.push_back(owner);
}

void Entity::Release(const void* owner) {
    if (std::erase(_owners, owner) == 0)
        Fail("{0} is not retained by this owner", ToString());
    // An enabled entity counts at least 1, so this is reached only after destruction. With two
    // owners left, the first release leaves 1 and the second queues the object.
    if (RetainCount() == 0)
        _context->_reusable.push_back(this);
}

bool Entity::IsRetainedBy(const void* owner) const {
    return std::ranges::find(_owners, owner) != _owners.end();
}

std::string Entity::BaseToString() const {
    std::vector<std::string_view> names;
    _components.ForEach([&](int component) { names.push_back(_context->ComponentName(component)); });
    return fmt::format("Entity_{0}({1})", _creationIndex, fmt::join(names, ", "));
}

void Entity::Commit(int component) {
    if (Has(component))
        _context->OnReplaced(*this, component);
    else
        Toggle(component);
}

void Entity::Remove(int component) {
    if (!Has(component))
        FailOn("remove", component, _isEnabled ? "it has none" : "it is destroyed");
    // The slot is emptied before its value is let go of, so the value still stands while the
    // groups are being updated.
    Toggle(component);
    ResetValue(component);
}

void Entity::FailAbsent(int component) const {
    FailOn("get", component, _isEnabled ? "it has none" : "it is destroyed");
}

void Entity::FailToAdd(int component) const {
    FailOn("add", component, _isEnabled ? "it already has one" : "it is destroyed");
}

void Entity::FailOn(const char* verb, int component, const char* reason) const {
    Fail("Cannot {0} component '{1}' of {2}: {3}", verb, _context->ComponentName(component), ToString(), reason);
}

} // namespace engine::ecs
