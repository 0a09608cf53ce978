#pragma once

#include "engine/ecs/Context.h"

#include <unordered_map>

namespace engine::ecs {

/// Files the members of a group under a key worked out from their components. It remembers each entity's key, so an
/// entity is always unfiled under the key it had. Keys with no entities are forgotten and their storage is reused.
/// An index must not outlive its context.
class EntityIndex final : private IGroupObserver {
public:
    using Key = uint64_t;
    using KeyFunction = Key (*)(const Entity&);

    /// In a primary index a second entity under one key is an error.
    enum class Kind { Multiple, Primary };

    EntityIndex(Context& context, std::string name, const Matcher& matcher, KeyFunction keyOf,
                Kind kind = Kind::Multiple);
    ~EntityIndex() override;

    static Key MakeKey(int first, int second = 0) {
        return static_cast<Key>(static_cast<uint32_t>(second)) << 32 | static_cast<uint32_t>(first);
    }

    /// Null when nothing is filed under the key. Look up again for each use.
    EntityList* Find(Key key);
    /// For a primary index: the entity, or null.
    Entity* FindSingle(Key key) const;

private:
    struct Bucket {
        explicit Bucket(EntityList::Places& places) : Members(places) {}
        EntityList Members;
        Entity* Newest = nullptr;
    };
    using Buckets = std::unordered_map<Key, Bucket>;

    void OnEntered(Entity& entity) override;
    void OnLeft(Entity& entity) override;
    void OnUpdated(Entity& entity) override;
    Bucket& BucketOf(Key key);

    Context& _context;
    std::string _name;
    Matcher _matcher;
    KeyFunction _keyOf;
    Kind _kind;
    /// Shared by the buckets, since an entity is filed under one key at a time.
    EntityList::Places& _places;
    Buckets _buckets;
    std::vector<Buckets::node_type> _spareBuckets;
    std::vector<Key> _keysBySlot;
};

} // namespace engine::ecs
