#include "engine/ecs/Context.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace engine::ecs {

struct Context::MatchedGroup {
    /// One word of the matcher. Most words are empty, and are left out.
    struct Term {
        int Word;
        uint64_t All;
        uint64_t Mentioned;
    };

    MatchedGroup(const Matcher& matcher, size_t column)
        : Members(column), NeedsAny(matcher.Any() != ComponentSet()), Selects(matcher) {
        for (int word = 0; word < ComponentSet::WordCount; ++word) {
            const uint64_t all = matcher.All().Words[word];
            if (const uint64_t mentioned = all | matcher.None().Words[word])
                Terms[TermCount++] = {word, all, mentioned};
        }
    }

    bool Matches(const Entity& entity) const {
        const uint64_t* words = entity.Components().Words;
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

    void Enter(Entity& entity) {
        Members.Insert(entity);
        for (IGroupObserver* observer : Observers)
            observer->OnEntered(entity);
    }

    void Leave(Entity& entity) {
        Members.Erase(entity);
        for (IGroupObserver* observer : Observers)
            observer->OnLeft(entity);
    }

    EntityList Members;
    bool NeedsAny;
    int TermCount = 0;
    Term Terms[ComponentSet::WordCount] = {};
    std::vector<IGroupObserver*> Observers;
    Matcher Selects;
};

Context::Context(std::span<const std::string_view> componentNames, std::unique_ptr<Entity> (*makeEntity)())
    : _componentNames(componentNames), _makeEntity(makeEntity), _mentions(ComponentSet::Capacity) {
    if (componentNames.size() > ComponentSet::Capacity)
        Fail("A context has room for {0} components, not {1}", ComponentSet::Capacity, componentNames.size());
}

Context::~Context() = default;

std::string_view Context::ComponentName(int component) const {
    return static_cast<size_t>(component) < _componentNames.size() ? _componentNames[component] : "?";
}

void Context::Observe(const Matcher& matcher, IGroupObserver& observer) {
    MatchedGroup& group = GroupOf(matcher);
    group.Observers.push_back(&observer);
    const auto watch = [&](int component) {
        std::vector<MatchedGroup*>& observed = _mentions[component].Observed;
        if (std::ranges::find(observed, &group) == observed.end())
            observed.push_back(&group);
    };
    matcher.All().ForEach(watch);
    matcher.Any().ForEach(watch);
}

void Context::StopObserving(const Matcher& matcher, IGroupObserver& observer) {
    std::erase(GroupOf(matcher).Observers, &observer);
}

Entity& Context::NewEntity() {
    Entity* entity = nullptr;
    if (_reusable.empty()) {
        entity = _objects.emplace_back(_makeEntity()).get();
        entity->_context = this;
        entity->_slot = static_cast<uint32_t>(_objects.size() - 1);
        entity->_places.resize(_groupsByColumn.size());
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

size_t Context::NewColumn() {
    _groupsByColumn.push_back(nullptr);
    for (const std::unique_ptr<Entity>& entity : _objects)
        entity->_places.push_back(0);
    return _groupsByColumn.size() - 1;
}

Context::MatchedGroup& Context::GroupOf(const Matcher& matcher) {
    for (const std::unique_ptr<MatchedGroup>& group : _groups)
        if (group->Selects == matcher)
            return *group;

    if (matcher.All() == ComponentSet() && matcher.Any() == ComponentSet())
        Fail("A matcher must ask for at least one component");
    matcher.None().ForEach([&](int component) {
        if (matcher.All().Contains(component) || matcher.Any().Contains(component))
            Fail("A matcher both asks for and excludes '{0}'", ComponentName(component));
    });

    const size_t column = NewColumn();
    MatchedGroup& group = *_groups.emplace_back(std::make_unique<MatchedGroup>(matcher, column));
    _groupsByColumn[column] = &group;
    matcher.All().ForEach([&](int component) {
        int witness = component;
        matcher.All().ForEach([&](int other) { witness = other != component ? other : witness; });
        _mentions[component].Requiring.push_back({&group, static_cast<uint32_t>(column), witness});
    });
    matcher.Any().ForEach([&](int component) { _mentions[component].Accepting.push_back(&group); });
    matcher.None().ForEach([&](int component) { _mentions[component].Excluding.push_back(&group); });
    for (Entity& entity : Entities<Entity>(&_all))
        if (group.Matches(entity))
            group.Enter(entity);
    return group;
}

void Context::OnAdded(Entity& entity, int component) {
    const Mentions& mentions = _mentions[component];
    for (const auto& [group, column, witness] : mentions.Requiring)
        if (entity.Has(witness) && group->Matches(entity))
            group->Enter(entity);
    for (MatchedGroup* group : mentions.Accepting)
        if (!group->Members.Contains(entity) && group->Matches(entity))
            group->Enter(entity);
    for (MatchedGroup* group : mentions.Excluding)
        if (group->Members.Contains(entity))
            group->Leave(entity);
}

void Context::OnRemoved(Entity& entity, int component) {
    const Mentions& mentions = _mentions[component];
    for (const auto& [group, column, witness] : mentions.Requiring)
        if (entity._places[column] != 0)
            group->Leave(entity);
    for (MatchedGroup* group : mentions.Accepting)
        if (group->Members.Contains(entity) && !group->Matches(entity))
            group->Leave(entity);
    for (MatchedGroup* group : mentions.Excluding)
        if (group->Matches(entity))
            group->Enter(entity);
}

void Context::OnReplaced(Entity& entity, int component) {
    for (MatchedGroup* group : _mentions[component].Observed)
        if (group->Members.Contains(entity))
            for (IGroupObserver* observer : group->Observers)
                observer->OnUpdated(entity);
}

void Context::Destroy(Entity& entity) {
    // Leaving all groups first keeps a half-emptied entity from entering one that excludes a component.
    const uint32_t* places = entity._places.data();
    for (size_t column = 0, count = _groupsByColumn.size(); column < count; ++column)
        if (places[column] != 0 && _groupsByColumn[column])
            _groupsByColumn[column]->Leave(entity);
    _all.Erase(entity);

    std::exchange(entity._components, {}).ForEach([&](int component) { entity.ResetValue(component); });
    entity._isEnabled = false;
    if (entity.RetainCount() == 0)
        _reusable.push_back(&entity);
}

} // namespace engine::ecs
