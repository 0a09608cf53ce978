#include "engine/ecs/Context.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace engine::ecs {

namespace {

/// Counts the observers that are being told of a change, while they are.
class Notifying {
public:
    explicit Notifying(int& count) : _count(count) { ++_count; }
    Notifying(const Notifying&) = delete;
    Notifying& operator=(const Notifying&) = delete;
    ~Notifying() { --_count; }

private:
    int& _count;
};

} // namespace

/// A change of an entity reads only the first line of a group, its members and whether it is observed.
struct alignas(64) Context::MatchedGroup {
    /// One word of the matcher. Most words are empty, and are left out.
    struct Term {
        int Word;
        uint64_t All;
        uint64_t Mentioned;
    };

    MatchedGroup(const Matcher& matcher, EntityList::Places& places, int& busy)
        : Members(places), Busy(&busy), NeedsAny(matcher.Any() != ComponentSet()), Selects(matcher) {
        for (int word = 0; word < ComponentSet::WordCount; ++word) {
            const uint64_t all = matcher.All().Words[word];
            if (const uint64_t mentioned = all | matcher.None().Words[word])
                Terms[TermCount++] = {word, all, mentioned};
        }
    }

    bool Matches(const ComponentSet& components) const {
        const uint64_t* words = components.Words;
        for (int i = 0; i < TermCount; ++i)
            if ((words[Terms[i].Word] & Terms[i].Mentioned) != Terms[i].All)
                return false;
        if (!NeedsAny)
            return true;
        for (int word = 0; word < ComponentSet::WordCount; ++word)
            if (words[word] & Selects.Any().Words[word])
                return true;
        return false;
    }

    void Enter(Entity& entity, uint32_t slot) {
        Members.Insert(entity, slot);
        if (Observed) [[unlikely]]
            Tell(&IGroupObserver::OnEntered, entity);
    }

    void Leave(Entity& entity, uint32_t slot) {
        Members.Erase(slot);
        if (Observed) [[unlikely]]
            Tell(&IGroupObserver::OnLeft, entity);
    }

    [[gnu::noinline]] void Tell(void (IGroupObserver::*hear)(Entity&), Entity& entity) {
        const Notifying notifying(*Busy);
        for (IGroupObserver* observer : Observers)
            (observer->*hear)(entity);
    }

    EntityList Members;
    /// Whether `Observers` has any, kept beside the members.
    bool Observed = false;
    std::vector<IGroupObserver*> Observers;
    /// The context's count of observers that are being told of a change.
    int* Busy;
    bool NeedsAny;
    int TermCount = 0;
    Term Terms[ComponentSet::WordCount] = {};
    Matcher Selects;
};

/// Adding or removing one component.
struct ShapeChange {
    int Component;
    bool Adds;
    /// The groups that ask for the component come first in `Groups`: the entity enters them when the component is
    /// added, and leaves them when it is removed. Then come those that exclude it, which it does the other way round.
    uint32_t Asking;
    Shape* Next;
    /// In the order in which the entity enters or leaves them.
    std::vector<Context::MatchedGroup*> Groups;
};

/// What the entities that have the same components have in common: the groups that they are in and, for each
/// component added or removed, the groups that they then enter and leave. So a change of a component need not look at
/// the groups that mention it. A change is worked out the first time an entity of the shape makes it, and forgotten
/// when a group is made.
struct Shape {
    explicit Shape(const ComponentSet& components) : Components(components) {}

    const ComponentSet Components;
    /// In the order they were made.
    std::vector<Context::MatchedGroup*> Groups;
    /// The components of `Changes`, apart, so that looking one up reads few lines.
    std::vector<int> Changed;
    std::vector<ShapeChange> Changes;
};

Context::Context(std::span<const std::string_view> componentNames, const ComponentSet& holding,
                 std::unique_ptr<Entity> (*makeEntity)())
    : _componentNames(componentNames), _holding(holding), _makeEntity(makeEntity), _mentions(ComponentSet::Capacity) {
    if (componentNames.size() > ComponentSet::Capacity)
        Fail("A context has room for {0} components, not {1}", ComponentSet::Capacity, componentNames.size());
    _noComponents = &ShapeOf({});
}

Context::~Context() = default;

std::string_view Context::ComponentName(int component) const {
    return static_cast<size_t>(component) < _componentNames.size() ? _componentNames[component] : "?";
}

void Context::Observe(const Matcher& matcher, IGroupObserver& observer) {
    MatchedGroup& group = GroupOf(matcher);
    group.Observers.push_back(&observer);
    group.Observed = true;
    const auto watch = [&](int component) {
        std::vector<MatchedGroup*>& observed = _mentions[component].Observed;
        if (std::ranges::find(observed, &group) == observed.end())
            observed.push_back(&group);
    };
    matcher.All().ForEach(watch);
    matcher.Any().ForEach(watch);
}

void Context::StopObserving(const Matcher& matcher, IGroupObserver& observer) {
    MatchedGroup& group = GroupOf(matcher);
    std::erase(group.Observers, &observer);
    group.Observed = !group.Observers.empty();
}

Entity& Context::NewEntity() {
    Entity* entity = nullptr;
    if (_reusable.empty()) {
        entity = _objects.emplace_back(_makeEntity()).get();
        entity->_context = this;
        entity->_slot = static_cast<uint32_t>(_objects.size() - 1);
        entity->_shape = _noComponents;
        for (EntityList::Places& places : _columns)
            places.push_back(0);
    } else {
        entity = _reusable.back();
        _reusable.pop_back();
    }
    entity->_creationIndex = _nextCreationIndex++;
    entity->_isEnabled = true;
    _all.Insert(*entity);
    return *entity;
}

EntityList& Context::Members(const Matcher& matcher) {
    return GroupOf(matcher).Members;
}

EntityList::Places& Context::NewColumn() {
    return _columns.emplace_back(_objects.size(), 0);
}

Context::MatchedGroup& Context::GroupOf(const Matcher& matcher) {
    for (const std::unique_ptr<MatchedGroup>& group : _groups)
        if (group->Selects == matcher)
            return *group;

    // A new group makes every shape forget its changes, and one of those may be under way.
    if (_notifying > 0)
        Fail("A group cannot be made while observers hear of a change");
    if (matcher.All() == ComponentSet() && matcher.Any() == ComponentSet())
        Fail("A matcher must ask for at least one component");
    matcher.None().ForEach([&](int component) {
        if (matcher.All().Contains(component) || matcher.Any().Contains(component))
            Fail("A matcher both asks for and excludes '{0}'", ComponentName(component));
    });

    MatchedGroup& group = *_groups.emplace_back(std::make_unique<MatchedGroup>(matcher, NewColumn(), _notifying));
    matcher.All().ForEach([&](int component) { _mentions[component].Requiring.push_back(&group); });
    matcher.Any().ForEach([&](int component) { _mentions[component].Accepting.push_back(&group); });
    matcher.None().ForEach([&](int component) { _mentions[component].Excluding.push_back(&group); });
    for (auto& [components, shape] : _shapes) {
        if (group.Matches(components))
            shape->Groups.push_back(&group);
        shape->Changed.clear();
        shape->Changes.clear();
    }
    for (Entity& entity : Entities<Entity>(&_all))
        if (group.Matches(entity.Components()))
            group.Enter(entity, entity._slot);
    return group;
}

size_t Context::ShapeHash::operator()(const ComponentSet& components) const {
    uint64_t hash = 0;
    for (const uint64_t word : components.Words)
        hash = (hash ^ word) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

Shape& Context::ShapeOf(const ComponentSet& components) {
    std::unique_ptr<Shape>& shape = _shapes[components];
    if (!shape) {
        shape = std::make_unique<Shape>(components);
        for (const std::unique_ptr<MatchedGroup>& group : _groups)
            if (group->Matches(components))
                shape->Groups.push_back(group.get());
    }
    return *shape;
}

const ShapeChange& Context::ChangeOf(Shape& shape, int component) {
    const int* const changed = shape.Changed.data();
    const int* const end = changed + shape.Changed.size();
    for (const int* each = changed; each != end; ++each)
        if (*each == component)
            return shape.Changes[each - changed];
    return AddChange(shape, component);
}

const ShapeChange& Context::AddChange(Shape& shape, int component) {
    const ComponentSet& before = shape.Components;
    ComponentSet after = before;
    const bool adding = !before.Contains(component);
    if (adding)
        after.Insert(component);
    else
        after.Erase(component);

    // The same tests as an entity would make of each group, in the same order. A group may require a component and
    // also accept it, and is counted once.
    ShapeChange change{component, adding, 0, &ShapeOf(after), {}};
    const auto note = [&](MatchedGroup* group) {
        if (std::ranges::find(change.Groups, group) == change.Groups.end())
            change.Groups.push_back(group);
    };
    const Mentions& mentions = _mentions[component];
    for (MatchedGroup* group : mentions.Requiring)
        if (group->Matches(adding ? after : before))
            note(group);
    for (MatchedGroup* group : mentions.Accepting)
        if (group->Matches(before) != group->Matches(after))
            note(group);
    change.Asking = static_cast<uint32_t>(change.Groups.size());
    for (MatchedGroup* group : mentions.Excluding)
        if (group->Matches(adding ? before : after))
            note(group);

    shape.Changed.push_back(component);
    return shape.Changes.emplace_back(std::move(change));
}

// Only `Entity::Toggle` calls it, and takes it in whole.
[[gnu::always_inline]] inline void Context::OnChanged(Entity& entity, int component) {
    const ShapeChange& change = ChangeOf(*entity._shape, component);
    entity._shape = change.Next;
    const uint32_t slot = entity._slot;
    // Two runs, each one way, spare the test of each group's way.
    MatchedGroup* const* group = change.Groups.data();
    MatchedGroup* const* const asking = group + change.Asking;
    MatchedGroup* const* const end = group + change.Groups.size();
    if (change.Adds) {
        for (; group != asking; ++group)
            (*group)->Enter(entity, slot);
        for (; group != end; ++group)
            (*group)->Leave(entity, slot);
    } else {
        for (; group != asking; ++group)
            (*group)->Leave(entity, slot);
        for (; group != end; ++group)
            (*group)->Enter(entity, slot);
    }
}

void Context::OnReplaced(Entity& entity, int component) {
    const Notifying notifying(_notifying);
    for (MatchedGroup* group : _mentions[component].Observed)
        if (group->Members.Contains(entity))
            for (IGroupObserver* observer : group->Observers)
                observer->OnUpdated(entity);
}

void Context::Destroy(Entity& entity) {
    // Leaving all groups first keeps a half-emptied entity from entering one that excludes a component.
    const uint32_t slot = entity._slot;
    for (MatchedGroup* group : entity._shape->Groups)
        group->Leave(entity, slot);
    _all.Erase(slot);
    entity._shape = _noComponents;

    // The other values stay as they are, to be overwritten when the slot is filled again.
    ComponentSet held = std::exchange(entity._components, {});
    for (int word = 0; word < ComponentSet::WordCount; ++word)
        held.Words[word] &= _holding.Words[word];
    held.ForEach([&](int component) { entity.ResetValue(component); });
    entity._isEnabled = false;
    if (entity.RetainCount() == 0)
        _reusable.push_back(&entity);
}

// Here rather than with the entity, so that the walk through the groups is compiled into it.
void Entity::Toggle(int component) {
    _components.Words[component >> 6] ^= uint64_t{1} << (component & 63);
    _context->OnChanged(*this, component);
}

} // namespace engine::ecs
