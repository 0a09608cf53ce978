#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <array>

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
    /// The grid is centred on the origin. Its outermost cells also hold everything beyond them.
    static constexpr int CellsAcross = 16;
    static constexpr float CellSize = 2;

    template <class Visit>
    void ForEachCell(const Shape& shape, Visit visit);
    void Refresh();
    void Step();
    void Separate(const Entry& entry);

    std::vector<Entry> _entries;
    std::array<std::vector<const Entry*>, CellsAcross * CellsAcross> _cells;
    std::vector<const Entry*> _found;
    std::vector<Ref<Rigidbody>> _moving;
    bool _isStale = false;
    Subscription _pass;
};

} // namespace engine
