/*
 * Offers two bodies through which an entity is placed and moved: a plain object position and a
 * rigid body. Their position setters call NoteMoveTo before they move anything. The rigid body
 * also turns kinematic for its time in the pool and can hold its height shortly after it starts.
 * The registrar lends the chosen body to the entity as its PhysicObject.
 */
#include "battle/frame/views/Registrars.h"
#include "engine/physics/Rigidbody.h"

namespace battle {

/// A body that is simply an object's position, for what nothing pushes.
class TransformPhysicObject final : public Component, public IPhysicObject {
public:
    Vector3 Position() const override { return Object().Position(); }

    void SetPosition(Vector3 position) override {
        NoteMoveTo(position);
        (_transform ? *_transform : Object()).SetPosition(position);
    }

private:
    OptionalRef<SceneObject> _transform;

    FIELDS(_transform)
};

// Only the switch is a declared field; the other two are state that RigidbodyPhysicObject fills in
// while it runs.
struct FreezeData {
    bool FreezeYPosition = false;
    double StartTime = 0;
    bool isFreezed = false;

    FIELDS(FreezeYPosition)
};

/// A body that takes its place in a crowd.
class RigidbodyPhysicObject final : public Component, public IPhysicObject {
public:
    Vector3 Position() const override { return _rigidbody->Position(); }
    Vector3 PendingPosition() const override { return _rigidbody->PendingPosition(); }

    void SetPosition(Vector3 position) override {
        NoteMoveTo(position);
        _rigidbody->SetPosition(position);
    }

    void UpdatePosition(Vector3 position) override {
        NoteMoveTo(position);
        _rigidbody->MovePosition(position);
    }

    void SetupWhenSpawnFromPool() override {
        // Read once, at the first spawn, and so before the first cleanup. Later the body comes
        // back kinematic from CleanupWhenReturnToPool, and reading it again would make every
        // reused body kinematic for good.
        if (!_initialIsKinematic)
            _initialIsKinematic = _rigidbody->IsKinematic();
        _rigidbody->SetKinematic(*_initialIsKinematic);
    }

    void CleanupWhenReturnToPool() override {
        if (_rigidbody)
            _rigidbody->SetKinematic(true);
    }

private:
    static constexpr double SecondsBeforeFreeze = 0.05;

    void OnStart() override { _freezeData.StartTime = Time::UnscaledElapsed(); }

    // Freezes the height once, if the switch is set. Time is unscaled, so slowing the game does
    // not delay it: started at 10.00, the body is left alone at 10.04 and frozen at 10.06.
    void OnUpdate() override {
        if (!_freezeData.FreezeYPosition || _freezeData.isFreezed ||
            Time::UnscaledElapsed() - _freezeData.StartTime < SecondsBeforeFreeze)
            return;
        // Put back before the freeze, so that the height held is the one of LastPosition and not
        // one the body was pushed to since.
        SetPosition(LastPosition());
        _rigidbody->FreezeVerticalPosition();
        _freezeData.isFreezed = true;
    }

    Ref<Rigidbody> _rigidbody;
    FreezeData _freezeData;
    std::optional<bool> _initialIsKinematic;

    FIELDS(_rigidbody, _freezeData)
};

REGISTER_COMPONENT(TransformPhysicObject)
REGISTER_COMPONENT(RigidbodyPhysicObject)
DEFINE_REGISTRAR(PhysicObjectRegistrar, PhysicObject, IPhysicObject, PhysicObject)

} // namespace battle
