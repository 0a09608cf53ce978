#pragma once

#include "engine/physics/BoundsGrid.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// The enabled colliders, sorted into a grid over the ground, and the pass that moves and separates bodies.
/// The game uses it through `Physics` and the components.
class PhysicsWorld {
public:
    struct Entry {
        Collider* Source = nullptr;
        Ref<Rigidbody> Body;
        Shape Volume;
        int LayerBit = 0;
        /// Null for a trigger, and without a body. Like the two above, it is as of the last refresh.
        const Rigidbody* SolidBody = nullptr;
    };

    PhysicsWorld();
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ScheduleMove(Rigidbody& body) { _moving.emplace_back(body); }
    /// Makes the next query look afresh at where the colliders are.
    void Invalidate() { _isStale = true; }

    /// In the order of `Add`; valid until the next call.
    const std::vector<const Entry*>& Overlapping(const Shape& shape, int layerMask);

private:
    void Refresh();
    void Step();
    void Separate(const Entry& entry);

    /// What a query tests of an entry, kept apart so that the tests read fewer lines.
    struct Bounds {
        Shape Volume;
        int LayerBit = 0;
    };

    std::vector<Entry> _entries;
    /// By entry, as of the last refresh.
    std::vector<Bounds> _bounds;
    BoundsGrid _grid;
    /// The solid kinematic entries, during a step.
    std::vector<const Entry*> _walls;
    /// During a step, by entry: the body that others push and that is pushed, or null.
    std::vector<const Rigidbody*> _jostling;
    std::vector<const Entry*> _found;
    std::vector<Ref<Rigidbody>> _moving;
    bool _isStale = false;
    Subscription _pass;
};

} // namespace engine
