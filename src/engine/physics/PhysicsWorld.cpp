#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

/// The share of an overlap that each of two bodies gives up in one step. Less than half keeps a crowd from shivering.
constexpr float Yielding = 0.3f;

/// Bodies exactly in line would queue for ever, so they are treated as being at least this far apart sideways.
constexpr float LeastSideways = 0.02f;

Vector2 OnGround(Vector3 vector) {
    return {vector.x, vector.z};
}

/// The shortest move along the ground that frees a body, taken as a disc, from another shape.
/// `side` (1 or -1) is the way it goes when nothing else decides.
Vector2 WayOut(const Shape& body, const Shape& other, float side) {
    const float reach = body.Radius + std::min(body.HalfExtents.x, body.HalfExtents.z) + other.Radius;
    const Vector2 offset = OnGround(body.Center - other.Center);
    const Vector2 halfExtents = OnGround(other.HalfExtents);

    if (const Vector2 depth = halfExtents - glm::abs(offset); depth.x > 0 && depth.y > 0) {
        return depth.x < depth.y ? Vector2(std::copysign(depth.x + reach, offset.x), 0)
                                 : Vector2(0, std::copysign(depth.y + reach, offset.y));
    }

    Vector2 gap = offset - glm::clamp(offset, -halfExtents, halfExtents);
    const float overlap = reach - glm::length(gap);
    if (overlap <= 0)
        return {};
    if (other.Radius > 0 && std::abs(gap.x) < LeastSideways)
        gap.x = gap.x != 0 ? std::copysign(LeastSideways, gap.x) : side * LeastSideways;
    return math::Normalized(gap) * overlap;
}

} // namespace

PhysicsWorld::PhysicsWorld() : _pass(Engine::Current().On(Phase::Physics, [this] { Step(); })) {}

PhysicsWorld& PhysicsWorld::Current() {
    return Local<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    _entries.push_back({&collider, collider.Object().GetComponentInParent<Rigidbody>()});
    Invalidate();
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Source == &collider; });
    Invalidate();
}

void PhysicsWorld::Refresh() {
    if (!std::exchange(_isStale, false))
        return;
    _grid.Begin(_entries.size());
    _bounds.resize(_entries.size());
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        entry.Volume = entry.Source->WorldShape();
        entry.LayerBit = 1 << entry.Source->Object().Layer();
        entry.SolidBody = entry.Source->IsTrigger() ? nullptr : entry.Body.Get();
        _bounds[i] = {entry.Volume, entry.LayerBit};
        _grid.Add(i, entry.Volume);
    }
    _grid.Finish();
}

const std::vector<const PhysicsWorld::Entry*>& PhysicsWorld::Overlapping(const Shape& shape, int layerMask) {
    Refresh();
    _found.clear();
    _grid.ForEachNear(shape, [&](size_t number) {
        const Bounds& bounds = _bounds[number];
        if ((bounds.LayerBit & layerMask) != 0 && bounds.Volume.Overlaps(shape))
            _found.push_back(&_entries[number]);
    });
    return _found;
}

void PhysicsWorld::Step() {
    for (const Ref<Rigidbody>& body : _moving)
        if (body && body->_pending)
            body->SetPosition(*body->_pending);
    _moving.clear();

    if (_entries.empty())
        return;
    // Every body is judged by where all of them stood before any was pushed.
    Invalidate();
    Refresh();
    _walls.clear();
    _jostling.assign(_entries.size(), nullptr);
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Rigidbody* body = _entries[i].SolidBody;
        if (body && body->IsKinematic())
            _walls.push_back(&_entries[i]);
        else
            _jostling[i] = body;
    }
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_jostling[i])
            Separate(_entries[i]);
    Invalidate();
}

void PhysicsWorld::Separate(const Entry& entry) {
    Shape volume = entry.Volume;
    const auto pushOutOf = [&](const Entry& other, const Shape& from, float share) {
        const Vector2 push = WayOut(from, other.Volume, &entry < &other ? -1 : 1) * share;
        volume.Center += Vector3(push.x, 0, push.y);
    };
    // The same bodies in the same order as a query for everything, but only the bodies that jostle are looked at.
    _grid.ForEachNear(entry.Volume, [&](size_t number) {
        const Rigidbody* body = _jostling[number];
        const Bounds& bounds = _bounds[number];
        if (body && body != entry.SolidBody && (bounds.LayerBit & Physics::AllLayers) != 0 &&
            bounds.Volume.Overlaps(entry.Volume))
            pushOutOf(_entries[number], entry.Volume, Yielding);
    });

    // Walls have the last word, or the back of a crowd would press its front through them.
    const Shape jostled = volume;
    for (const Entry* wall : _walls)
        if (wall->Volume.Overlaps(jostled))
            pushOutOf(*wall, volume, 1);

    if (volume.Center != entry.Volume.Center) {
        // The body is alive: nothing is destroyed during the pass.
        SceneObject& object = entry.SolidBody->Object();
        object.SetPosition(object.Position() + (volume.Center - entry.Volume.Center));
    }
}

} // namespace engine
