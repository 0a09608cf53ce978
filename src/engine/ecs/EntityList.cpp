#include "engine/ecs/EntityList.h"

namespace engine::ecs {

void EntityList::Insert(Entity& entity) {
    constexpr size_t ToleratedHoles = 16;
    if (_cursors == 0 && _entries.size() > 2 * static_cast<size_t>(_count) + ToleratedHoles)
        CloseHoles();

    _entries.push_back(&entity);
    _data = _entries.data();
    entity._places[_column] = static_cast<uint32_t>(_entries.size());
    ++_count;
}

void EntityList::Erase(Entity& entity) {
    uint32_t& place = entity._places[_column];
    if (_cursors == 0 && place == _entries.size())
        _entries.pop_back();
    else
        _entries[place - 1] = nullptr;
    place = 0;
    --_count;
}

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
