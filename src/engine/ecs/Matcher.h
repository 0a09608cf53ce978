#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace engine::ecs {

/// A set of component indices.
struct ComponentSet {
    static constexpr int Capacity = 448;
    static constexpr int WordCount = Capacity / 64;

    uint64_t Words[WordCount] = {};

    bool Contains(int component) const { return (Words[component >> 6] >> (component & 63) & 1) != 0; }
    void Insert(int component) { Words[component >> 6] |= uint64_t{1} << (component & 63); }
    void Erase(int component) { Words[component >> 6] &= ~(uint64_t{1} << (component & 63)); }
    bool operator==(const ComponentSet&) const = default;

    /// Visits the members in ascending order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int word = 0; word < WordCount; ++word)
            for (uint64_t bits = Words[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + __builtin_ctzll(bits));
    }
};

struct Trigger;

/// Selects entities by the components they have. A component's enumerator converts to a matcher of that one.
class Matcher {
public:
    Matcher() = default;

    template <class Component>
        requires std::is_enum_v<Component>
    Matcher(Component component) : Matcher(Matcher().AllOf(component)) {}

    template <class... Components>
    Matcher AllOf(Components... components) const {
        return With(&Matcher::_all, {static_cast<int>(components)...});
    }
    template <class... Components>
    Matcher AnyOf(Components... components) const {
        return With(&Matcher::_any, {static_cast<int>(components)...});
    }
    template <class... Components>
    Matcher NoneOf(Components... components) const {
        return With(&Matcher::_none, {static_cast<int>(components)...});
    }

    /// Triggers for reactive systems. Replacing a member's matched component counts as leaving and entering.
    Trigger Added() const;
    Trigger Removed() const;
    Trigger AddedOrRemoved() const;

    const ComponentSet& All() const { return _all; }
    const ComponentSet& Any() const { return _any; }
    const ComponentSet& None() const { return _none; }
    bool operator==(const Matcher&) const = default;

private:
    Matcher With(ComponentSet Matcher::* part, std::initializer_list<int> components) const;

    ComponentSet _all;
    ComponentSet _any;
    ComponentSet _none;
};

/// The changes of a group that a reactive system collects.
struct Trigger {
    Matcher Members;
    bool OnAdded = false;
    bool OnRemoved = false;
};

} // namespace engine::ecs
