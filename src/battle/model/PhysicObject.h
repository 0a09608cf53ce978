#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace battle {

/// The body of an entity: the source of every position in a battle.
class IPhysicObject {
public:
    virtual ~IPhysicObject() = default;

    virtual engine::Vector3 Position() const = 0;
    /// Where it was before it last moved, so a body that stands still keeps the direction of its last move.
    engine::Vector3 LastPosition() const { return _lastPosition; }
    engine::Vector3 MovementDirection() const { return Position() - _lastPosition; }

    /// Places the body at once.
    virtual void SetPosition(engine::Vector3 position) = 0;
    /// Moves it as a movement step, which a rigid body completes only after the fixed step.
    virtual void UpdatePosition(engine::Vector3 position) { SetPosition(position); }
    /// Where it will be once that step is complete.
    virtual engine::Vector3 PendingPosition() const { return Position(); }
    /// Places it without a past, so that it does not seem to have flown in from wherever it was parked.
    void PlaceAt(engine::Vector3 position);

    virtual void SetupWhenSpawnFromPool() {}
    virtual void CleanupWhenReturnToPool() {}

protected:
    /// To be called before the position changes.
    void NoteMoveTo(engine::Vector3 position);

private:
    engine::Vector3 _lastPosition;
};

/// The body of an entity that has none in the scene.
class VirtualPhysicObject final : public IPhysicObject, public engine::Tracked {
public:
    explicit VirtualPhysicObject(engine::Vector3 position);

    /// For `AddPhysicObject`.
    static std::shared_ptr<VirtualPhysicObject> At(engine::Vector3 position);

    engine::Vector3 Position() const override { return _position; }
    void SetPosition(engine::Vector3 position) override;

private:
    engine::Vector3 _position;
};

/// How an entity holds its body: one in the scene by a checked handle, a virtual one by owning it.
class PhysicObjectHandle {
public:
    PhysicObjectHandle() = default;
    PhysicObjectHandle(engine::Ref<IPhysicObject> sceneBody);
    PhysicObjectHandle(std::shared_ptr<VirtualPhysicObject> body);

    IPhysicObject& operator*() const;

private:
    engine::Ref<IPhysicObject> _body;
    std::shared_ptr<VirtualPhysicObject> _owned;
};

} // namespace battle
