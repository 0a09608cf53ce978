// Behaviours for view templates that follow or decorate an object's motion.

#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "framework/Prelude.h"

namespace battle {

/// Turns its object about the vertical axis to face the way it moves.
class RotateTowardsMovement final : public Component {
private:
    // Without this, the first step would be measured from a place where the object never was.
    void OnStart() override { _lastPosition = Object().Position(); }

    void OnUpdate() override {
        const Vector3 position = Object().Position();
        const Vector3 delta = position - std::exchange(_lastPosition, position);
        // A step with no horizontal part has no direction. YawOf would give 0 for it and turn the
        // object toward +z, so it keeps its facing instead.
        if (math::Normalized(Vector2(delta.x, delta.z)) == Vector2())
            return;
        // An object that faces +z and moves along +x turns by 90 - 0 degrees. A result such as 170
        // - (-170) = 340 is the same rotation as -20.
        const float turn = YawOf(delta) - YawOf(Object().Forward());
        // Multiplied from the left, the turn is about the world's vertical, so any tilt of the
        // object is kept.
        Object().SetRotation(math::AngleAxis(turn, math::Up) * Object().Rotation());
    }

    // In degrees, 0 along +z and 90 along +x, because x is passed as the first argument of atan2.
    // Height plays no part.
    static float YawOf(Vector3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

    Vector3 _lastPosition;
};

/// Wipes the trail of a pooled object when it is used again.
class TrailResetOnEnable final : public Component {
private:
    // Found just before the first frame, so the very first enabling has nothing to wipe.
    void OnStart() override { _trailRenderer = Object().GetComponent<TrailRenderer>(); }

    void OnEnable() override {
        if (_trailRenderer)
            _trailRenderer->Clear();
    }

    Ref<TrailRenderer> _trailRenderer;
};

/// One spark, stretched from a moving source to the point it struck.
class TeslaFXController final : public Component {
public:
    // The far end is set once here and stays, while OnUpdate moves the near end along with the
    // source.
    void Initialize(SceneObject& source, Vector3 struckPoint, float maxDistance, float duration) {
        _spherePos = source;
        _start->SetPosition(source.Position());
        _end->SetPosition(struckPoint);
        _maxDistance = maxDistance;
        _duration = duration;
    }

private:
    static constexpr float AfterglowSeconds = 2;

    void OnUpdate() override {
        if (!_active)
            return;
        // Without a source, the near end stays where it was last put and the spark runs until its
        // time is up.
        if (_spherePos)
            _start->SetPosition(_spherePos->Position());
        _timeActive += Time::DeltaTime();
        // The spark ends when its source has moved too far from the struck point or when its time
        // has passed, whichever is first.
        if (glm::distance(_start->Position(), _end->Position()) > _maxDistance || _timeActive > _duration)
            Launch(DieOut());
    }

    Task<> DieOut() {
        // Cleared before the wait, so that OnUpdate neither moves the spark nor launches this
        // again during the afterglow.
        _active = false;
        _disableController->SetActive(false);
        co_await Delay(AfterglowSeconds);
        Object().Destroy();
    }

    Ref<SceneObject> _start;
    Ref<SceneObject> _end;
    Ref<SceneObject> _disableController;
    Ref<SceneObject> _spherePos;
    bool _active = true;
    float _maxDistance = 12;
    // At 0, a spark that was never initialised dies out as soon as any time has passed.
    float _duration = 0;
    float _timeActive = 0;

    FIELDS(_start, _end, _disableController)
};

/// Spits sparks at whatever is near.
class TeslaSpawner final : public Component {
private:
    void OnAwake() override { _random = RandomStream(Life().Slot); }

    void OnUpdate() override {
        _sinceLastSpark += Time::DeltaTime();
        if (_sinceLastSpark < _spawnRate)
            return;
        // Restarted before the ray is cast, so a miss also costs a full wait. The excess is
        // dropped: with 0.3 s and frames of 0.125 s, the tries come every 0.375 s.
        _sinceLastSpark = 0;
        if (const std::optional<RaycastHit> hit = Physics::Raycast(Object().Position(), RandomDirection(), _spawnRange))
            _fxGraph->Clone(nullptr).RequireComponent<TeslaFXController>().Initialize(
                Object(), hit->Point, _maxDistance, _random.Range(_durationMinMax.x, _durationMinMax.y));
    }

    // Picks a unit vector evenly over the sphere, as bands of equal height on a sphere have equal
    // area. A height of 0.6 gives a radius of 0.8, and 0.36 + 0.64 = 1. Two random angles would
    // crowd the poles instead.
    Vector3 RandomDirection() {
        const float height = _random.Range(-1, 1);
        const float angle = _random.Range(0, 2 * math::Pi);
        const float radius = std::sqrt(1 - height * height);
        return {radius * std::cos(angle), height, radius * std::sin(angle)};
    }

    float _spawnRange = 0;
    // Compared with the distance from source to struck point, so a hit farther away than this,
    // which a larger _spawnRange allows, goes out at the spark's first update.
    float _maxDistance = 8;
    // Seconds between two tries, so a larger value gives fewer sparks.
    float _spawnRate = 0.3f;
    Ref<SceneObject> _fxGraph;
    Vector2 _durationMinMax;
    float _sinceLastSpark = 0;
    RandomStream _random;

    FIELDS(_spawnRange, _maxDistance, _spawnRate, _fxGraph, _durationMinMax)
};

REGISTER_COMPONENT(RotateTowardsMovement)
REGISTER_COMPONENT(TrailResetOnEnable)
REGISTER_COMPONENT(TeslaFXController)
REGISTER_COMPONENT(TeslaSpawner)

} // namespace battle
