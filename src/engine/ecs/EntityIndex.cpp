/*
 * Files a group's members in buckets by key and follows the group through observer calls. The key
 * an entity was filed under is kept by its slot, so the old bucket can be found after the
 * components have changed. A bucket that empties leaves the map as a node and later serves another
 * key.
 */
#include "engine/ecs/EntityIndex.h"

#include "engine/core/Error.h"

namespace engine::ecs {

EntityIndex::EntityIndex(Context& context, std::string name, const Matcher& matcher, KeyFunction keyOf, Kind kind)
    : _context(context),
      _name(std::move(name)),
      _matcher(matcher),
      _keyOf(keyOf),
      _kind(kind),
      _places(context.NewColumn()) {
    // Members that are already in the group are filed here, since observing starts only
    // afterwards.
    for (Entity& entity : Entities<Entity>(&context.Members(matcher)))
        OnEntered(entity);
    context.Observe(matcher, *this);
}

EntityIndex::~EntityIndex() {
    _context.StopObserving(_matcher, *this);
}

EntityList* EntityIndex::Find(Key key) {
    const auto found = _buckets.find(key);
    return found != _buckets.end() ? &found->second.Members : nullptr;
}

Entity* EntityIndex::FindSingle(Key key) const {
    const auto found = _buckets.find(key);
    return found != _buckets.end() ? found->second.Newest : nullptr;
}

void EntityIndex::OnEntered(Entity& entity) {
    const Key key = _keyOf(entity);
    const uint32_t slot = Context::SlotOf(entity);
    if (slot >= _keysBySlot.size())
        _keysBySlot.resize(slot + 1);
    // Stored before the check for a duplicate, so that for a refused entity OnLeft looks up this
    // key and not one left by an earlier user of the slot.
    _keysBySlot[slot] = key;

    Bucket& bucket = BucketOf(key);
    if (_kind == Kind::Primary && bucket.Members.Count() > 0)
        Fail("Index '{0}' already has an entity under key {1}", _name, key);
    bucket.Members.Insert(entity);
    bucket.Newest = &entity;
}

void EntityIndex::OnLeft(Entity& entity) {
    // An entity that a primary index refused is in the group without being filed.
    const auto found = _buckets.find(_keysBySlot[Context::SlotOf(entity)]);
    if (found == _buckets.end() || !found->second.Members.Contains(entity))
        return;
    found->second.Members.Erase(entity);
    // Extracting the node moves no bucket, so a pointer from Find stays valid but shows another
    // key's entities once the node is reused.
    if (found->second.Members.Count() == 0)
        _spareBuckets.push_back(_buckets.extract(found));
}

void EntityIndex::OnUpdated(Entity& entity) {
    // With an equal key the entity keeps its position in the bucket; a refiled one joins at the
    // end of its new bucket.
    if (_keyOf(entity) == _keysBySlot[Context::SlotOf(entity)])
        return;
    OnLeft(entity);
    OnEntered(entity);
}

EntityIndex::Bucket& EntityIndex::BucketOf(Key key) {
    if (const auto found = _buckets.find(key); found != _buckets.end())
        return found->second;
    if (_spareBuckets.empty())
        return _buckets.try_emplace(key, _places).first->second;

    Buckets::node_type spare = std::move(_spareBuckets.back());
    _spareBuckets.pop_back();
    // A key can be changed only while its node is outside the map. The list keeps the arrays it
    // has grown.
    spare.key() = key;
    return _buckets.insert(std::move(spare)).position->second;
}

} // namespace engine::ecs
