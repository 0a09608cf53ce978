#include "engine/ecs/EntityList.h"

namespace engine::ecs {

void EntityList::CloseHoles() {
    uint32_t kept = 0;
    for (Entity* entity : _entries) {
        if (!entity)
            continue;
        _entries[kept++] = entity;
        entity->_places[_column] = kept;
    }
    _entries.resize(kept);
}

EntityList::Cursor::Cursor(EntityList* list) : _list(list && list->_count > 0 ? list : nullptr) {
    if (!_list)
        return;
    if (_list->_cursors == 0 && _list->_entries.size() > static_cast<size_t>(_list->_count))
        _list->CloseHoles();
    ++_list->_cursors;
    _end = _list->_entries.size();
    ++*this;
}

EntityList::Cursor::~Cursor() {
    if (_list)
        --_list->_cursors;
}

} // namespace engine::ecs
