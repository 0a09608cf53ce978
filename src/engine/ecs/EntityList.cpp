#include "engine/ecs/EntityList.h"

#include <algorithm>

namespace engine::ecs {

void EntityList::MakeRoom() {
    // Closing holes rewrites every member's place, so it is worth doing only when they are most of the list.
    if (_cursors == 0 && _used > 4 * static_cast<uint32_t>(_count)) {
        CloseHoles();
        return;
    }
    _room = std::max(2 * _room, 8u);
    _storage.resize(_room);
    _slots.resize(_room);
    _entries = _storage.data();
}

void EntityList::CloseHoles() {
    uint32_t* places = _places->data();
    uint32_t kept = 0;
    for (uint32_t entry = 0; entry < _used; ++entry) {
        if (!_entries[entry])
            continue;
        const uint32_t slot = _slots[entry];
        _entries[kept] = _entries[entry];
        _slots[kept++] = slot;
        places[slot] = kept;
    }
    _used = kept;
}

EntityList::Cursor::Cursor(EntityList* list) : _list(list && list->_count > 0 ? list : nullptr) {
    if (!_list)
        return;
    if (_list->_cursors == 0 && _list->_used > static_cast<uint32_t>(_list->_count))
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
