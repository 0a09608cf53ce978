#pragma once

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

/// One particle as it looks now. It lies in the plane of the screen, `Offset` away from `Anchor`.
struct ParticleLook {
    Vector3 Anchor;
    Vector2 Offset;
    /// The width of its sprite.
    float Size = 0;
    float Degrees = 0;
    Color Tint;
};

/// Emits flat sprites that move in the plane of the screen: in world units, or in design pixels under a rectangle.
/// The controls act on the systems below it too, so an effect is a root system with one child for each ingredient.
class ParticleSystem final : public Renderer {
public:
    void Draw(Painter& painter) const override;

    /// Starts emitting unless it already does. Particles from before stay.
    void Play();
    /// Discards all particles and plays from the beginning.
    void Restart();
    /// Stops emitting and lets the particles live out their time.
    void Stop();
    void StopAndClear();
    /// Whether this system still emits or has particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    size_t Count() const { return _particles.size(); }
    ParticleLook Look(size_t index) const;

private:
    struct Particle {
        Vector3 Birthplace;
        Vector2 Position;
        Vector2 Velocity;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Degrees = 0;
        float Spin = 0;
    };

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<ParticleSystem*> Family() const;
    void Begin();
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    float Pick(Vector2 range) { return _random.Range(range.x, range.y); }

    Sprite _sprite;
    bool _additive = false;
    /// Squashes the whole picture vertically, which lays it on the ground.
    float _flatten = 1;

    // When: a burst at the start of each cycle of `_duration` seconds, and `_rate` a second during it.
    bool _playOnEnable = true;
    bool _looping = false;
    bool _unscaledTime = false;
    float _delay = 0;
    float _duration = 1;
    int _burst = 0;
    float _rate = 0;

    // Where: inside the ellipse with the radii `_area` around `_offset`. Directions are degrees from the right.
    Vector2 _offset;
    Vector2 _area;
    float _direction = 90;
    float _spread = 360;
    /// Particles stay where they were born instead of following the object.
    bool _worldSpace = false;

    // Each particle draws its own value from these ranges.
    Vector2 _lifetime{1};
    Vector2 _speed;
    Vector2 _startSize{1};
    Vector2 _startRotation;
    Vector2 _spin;

    float _gravity = 0;
    float _drag = 0;
    /// Turns the top of the sprite the way the particle moves.
    bool _alignToMotion = false;
    Color _startColor;
    std::optional<Color> _endColor;
    /// Factors spread evenly over a particle's life.
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;

    std::vector<Particle> _particles;
    RandomStream _random;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _clock = 0;
    float _owed = 0;

    FIELDS_WITH_BASE(Renderer, _sprite, _additive, _flatten, _playOnEnable, _looping, _unscaledTime, _delay, _duration,
                     _burst, _rate, _offset, _area, _direction, _spread, _worldSpace, _lifetime, _speed, _startSize,
                     _startRotation, _spin, _gravity, _drag, _alignToMotion, _startColor, _endColor, _sizeOverLife,
                     _alphaOverLife)
};

} // namespace engine
