#pragma once

#include "engine/ecs/Entity.h"

#include <vector>

namespace engine::ecs {

/// Entities in the order they joined, with constant-time insertion and removal. A removal leaves a hole, and holes
/// are closed only while nobody is looping, which is what lets a loop change the list.
class EntityList {
public:
    /// For each entity object, by its slot, one more than its place in the list, or 0. The list keeps its places
    /// there rather than in the entity, so that a change touches only the places of the lists it concerns, and those
    /// stay in the cache. Lists may share places if no entity is in two of them at once.
    using Places = std::vector<uint32_t>;

    explicit EntityList(Places& places) : _places(&places) {}
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;
    ~EntityList();

    int Count() const { return static_cast<int>(_used - _holes); }
    bool Contains(const Entity& entity) const { return (*_places)[entity._slot] != 0; }

    void Insert(Entity& entity) { Insert(entity, entity._slot); }
    void Erase(Entity& entity) { Erase(entity._slot); }
    /// The same, for a caller that passes one entity through many lists and keeps its slot at hand: the lists' stores
    /// might otherwise have changed it, as far as the compiler knows.
    void Insert(Entity& entity, uint32_t slot);
    void Erase(uint32_t slot);

    /// One pass over the entities that were members when it began and still are.
    class Cursor {
    public:
        explicit Cursor(EntityList* list);
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;
        ~Cursor();

        void operator++() {
            _current = nullptr;
            while (!_current && _next < _end)
                _current = _list->_entries[_next++];
        }
        bool operator!=(std::nullptr_t) const { return _current != nullptr; }

    protected:
        Entity* _current = nullptr;

    private:
        EntityList* _list;
        size_t _next = 0;
        size_t _end = 0;
    };

private:
    void MakeRoom();
    void CloseHoles();

    // A change of components reads these fields of every list it concerns, so they come first and fill less than a
    // line. The list owns the two arrays, each `_room` long.
    Entity** _entries = nullptr;
    /// The slot of each entry's entity, so that closing holes need not visit the entities.
    uint32_t* _slots = nullptr;
    Places* _places;
    /// Members and holes.
    uint32_t _used = 0;
    uint32_t _room = 0;
    /// Counted rather than the members, so that joining touches one count fewer.
    uint32_t _holes = 0;
    int _cursors = 0;
};

// Both take what they need into locals first: the arrays are of the same types as the counts, so each store would
// otherwise make the compiler read the counts and pointers again.
inline void EntityList::Insert(Entity& entity, uint32_t slot) {
    if (_used == _room) [[unlikely]]
        MakeRoom();
    Entity** const entries = _entries;
    uint32_t* const slots = _slots;
    uint32_t* const places = _places->data();
    const uint32_t used = _used;
    entries[used] = &entity;
    slots[used] = slot;
    places[slot] = used + 1;
    _used = used + 1;
}

inline void EntityList::Erase(uint32_t slot) {
    Entity** const entries = _entries;
    uint32_t* const places = _places->data();
    const uint32_t holes = _holes;
    entries[places[slot] - 1] = nullptr;
    places[slot] = 0;
    _holes = holes + 1;
}

/// A live view of a group, or of an index's entities under one key, in the order they joined.
///
/// A loop over it may change anything: an entity that leaves before its turn is skipped, and one that joins waits
/// for the next loop.
template <class E>
class Entities {
public:
    /// Null stands for no entities.
    explicit Entities(EntityList* list = nullptr) : _list(list) {}

    struct Iterator : EntityList::Cursor {
        using Cursor::Cursor;
        E& operator*() const { return *static_cast<E*>(_current); }
    };

    Iterator begin() const { return Iterator(_list); }
    std::nullptr_t end() const { return nullptr; }

    int Count() const { return _list ? _list->Count() : 0; }
    bool IsEmpty() const { return Count() == 0; }

    /// The oldest member, or null.
    E* First() const {
        const Iterator first = begin();
        return first != nullptr ? &*first : nullptr;
    }

    /// A copy, for sorting or picking at random.
    std::vector<E*> GetEntities() const {
        std::vector<E*> copy;
        GetEntities(copy);
        return copy;
    }

    std::vector<E*>& GetEntities(std::vector<E*>& buffer) const {
        buffer.clear();
        for (E& entity : *this)
            buffer.push_back(&entity);
        return buffer;
    }

private:
    EntityList* _list;
};

} // namespace engine::ecs
