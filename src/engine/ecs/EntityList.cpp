/*
 * Grows and compacts the list's arrays and counts the loops running over them. Compaction shifts
 * entries, so it happens only while that count is zero.
 */
#include "engine/ecs/EntityList.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine::ecs {

EntityList::~EntityList() {
    delete[] _entries;
    delete[] _slots;
}

// Runs when the arrays are full. With 8 entries and 7 holes, 8 > 4 closes the holes; with 6 holes,
// 8 > 8 fails and the room doubles to 16. A new list has 0 > 0, so it gets room for 8.
void EntityList::MakeRoom() {
    // Closing holes rewrites every member's place, so it is worth doing only when they are most of the list.
    if (_cursors == 0 && _used > 4 * (_used - _holes)) {
        CloseHoles();
        return;
    }
    _room = std::max(2 * _room, 8u);
    auto entries = std::make_unique<Entity*[]>(_room);
    auto slots = std::make_unique<uint32_t[]>(_room);
    std::copy_n(_entries, _used, entries.get());
    std::copy_n(_slots, _used, slots.get());
    delete[] std::exchange(_entries, entries.release());
    delete[] std::exchange(_slots, slots.release());
}

void EntityList::CloseHoles() {
    Entity** const entries = _entries;
    uint32_t* const slots = _slots;
    uint32_t* const places = _places->data();
    const uint32_t used = _used;
    uint32_t kept = 0;
    for (uint32_t entry = 0; entry < used; ++entry) {
        Entity* const entity = entries[entry];
        if (!entity)
            continue;
        const uint32_t slot = slots[entry];
        entries[kept] = entity;
        slots[kept++] = slot;
        // Already raised past the entry's index, as a place is one more than the index and 0 means
        // absent.
        places[slot] = kept;
    }
    _used = kept;
    _holes = 0;
}

EntityList::Cursor::Cursor(EntityList* list) : _list(list && list->Count() > 0 ? list : nullptr) {
    if (!_list)
        return;
    // An outer loop's position would be wrong if entries moved, so only the first loop may
    // compact.
    if (_list->_cursors == 0 && _list->_holes > 0)
        _list->CloseHoles();
    ++_list->_cursors;
    _end = _list->_used;
    ++*this;
}

EntityList::Cursor::~Cursor() {
    if (_list)
        --_list->_cursors;
}

} // namespace engine::ecs
