/*
 * Each late update first ages and moves the particles there are, then turns the elapsed time into
 * new ones from a steady rate and from bursts. Playing and stopping reach the whole family of
 * systems, while enabling, disabling and simulating concern one system alone. A particle's
 * position is kept relative to the emitter, without offset, flattening or the object's scale;
 * `Look` adds those for `Draw`, so changing them also affects particles already in flight.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine {

REGISTER_COMPONENT(ParticleSystem)

namespace {

constexpr size_t MaxParticles = 500;

/// Gives each system a stream of its own, the same in every run.
struct Seeds {
    RandomStream Source;

    uint64_t Next() { return static_cast<uint64_t>(Source.Next() * 1e15); }
};

// Reads the list as evenly spaced keys: {0, 1, 0} at 0.25 gives position 0.5, halfway between the
// first two, so 0.5. At 1 the index is already the last, and the `min` keeps the second read
// inside the list.
float Sample(const std::vector<float>& values, float fraction) {
    if (values.empty())
        return 1;
    const float position = math::Clamp01(fraction) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(position);
    return math::Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - std::floor(position));
}

Vector2 UnitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void ParticleSystem::Draw(Painter& painter) const {
    if (_particles.empty())
        return;
    const Projection& view = painter.View();
    // Makes the sprite one unit wide and keeps its proportions: 64 by 32 pixels gives half extents
    // of 0.5 and 0.25.
    const Vector2 half = _sprite ? _sprite.Size() / (2 * _sprite.Size().x) : Vector2(0.5f);
    Paint paint = CurrentPaint();
    paint.IsAdditive |= _additive;
    // Kept apart because `paint.Tint` is overwritten for each particle; multiplying it in place
    // would pile the tints up.
    const Color tint = paint.Tint;

    for (size_t index = 0; index < _particles.size(); ++index) {
        const ParticleLook look = Look(index);
        const Plane anchor{view(look.Anchor), {view.PixelsPerUnit, 0}, {0, view.PixelsPerUnit}};
        // `Look` has already flattened the offset, so it is placed in the unsquashed plane. The
        // squash sits outside the turn, so a spinning sprite stays squashed vertically on the
        // screen.
        const Plane plane = anchor.Nested(look.Offset, {1, _flatten}).Nested({}, Vector2(look.Size), look.Degrees);
        paint.Tint = tint * look.Tint;
        painter.DrawSprite(_sprite, plane, {-half, half}, paint);
    }
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        if (!system->_isEmitting)
            system->Begin();
    }
}

void ParticleSystem::Restart() {
    // Has to come first, since `Play` skips systems that still emit.
    StopAndClear();
    Play();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family())
        system->_isEmitting = false;
}

void ParticleSystem::StopAndClear() {
    for (ParticleSystem* system : Family()) {
        system->_isEmitting = false;
        system->_particles.clear();
    }
}

ParticleLook ParticleSystem::Look(size_t index) const {
    const Particle& particle = _particles.at(index);
    // `Emit` keeps lifetimes above zero and `Move` removes whatever has reached its own, so this
    // stays below 1.
    const float life = particle.Age / particle.Lifetime;
    const float scale = std::abs(Object().WorldScale().x);

    Color color = math::Lerp(_startColor, _endColor.value_or(_startColor), life);
    color.A *= Sample(_alphaOverLife, life);
    // Zero is up and anticlockwise is positive: moving right, (1, 0), gives -90.
    const float heading = _alignToMotion ? glm::degrees(std::atan2(-particle.Velocity.x, particle.Velocity.y)) : 0;
    return {.Anchor = _worldSpace ? particle.Birthplace : Object().Position(),
            .Offset = (_offset + particle.Position * Vector2(1, _flatten)) * scale,
            .Size = particle.Size * Sample(_sizeOverLife, life) * scale,
            .Degrees = particle.Degrees + heading,
            .Tint = color};
}

void ParticleSystem::OnAwake() {
    // Seeds are handed out in the order systems wake, so another order gives a system another
    // sequence.
    _random = RandomStream(Local<Seeds>().Next());
}

void ParticleSystem::OnEnable() {
    // An effect that waits to be played holds back its parts too.
    const SceneObject* parent = Object().Parent();
    const ParticleSystem* effect = parent ? parent->GetComponent<ParticleSystem>() : nullptr;
    // Begins this system alone; its children decide in their own `OnEnable`.
    if (_playOnEnable && (!effect || effect->_playOnEnable))
        Begin();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
}

// Emitting late lets whoever spawned the effect place it first.
void ParticleSystem::OnLateUpdate() {
    const float seconds = _unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Runs before emitting, so new particles are first seen at age 0 where they were born, and
    // runs after `Stop` too, so the rest can die out.
    Move(seconds);
    if (_isEmitting)
        EmitFor(seconds);
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Object().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Begin() {
    _isEmitting = true;
    _isBurstDue = true;
    // Stays negative until the delay has passed.
    _clock = -_delay;
    _owed = 0;
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty())
        return;
    // An exponential makes the drag independent of the frame rate: two steps of 0.25 seconds damp
    // as much as one of 0.5.
    const float damping = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity - Vector2(0, _gravity * seconds)) * damping;
        particle.Position += particle.Velocity * seconds;
        particle.Degrees += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    // Leaves out the delay: from -0.1, a step of 0.3 counts only 0.2 seconds.
    const float before = std::max(_clock, 0.f);
    _clock += seconds;
    if (_clock < 0)
        return;

    // Fractions carry over: at a rate of 12, those 0.2 seconds owe 2.4, so two are emitted and 0.4
    // waits. Without looping, time past the end of the cycle earns nothing.
    _owed += _rate * ((_looping ? _clock : std::min(_clock, _duration)) - before);
    const int due = math::FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    if (_clock >= _duration) {
        _isEmitting = _looping;
        // `|=` keeps a first burst that is still due when one step outlasts the whole cycle.
        _isBurstDue |= _looping;
        _clock = 0;
    }
    if (std::exchange(_isBurstDue, false)) {
        Emit(_burst);
        _clock = 0;
    }
}

void ParticleSystem::Emit(int count) {
    // What does not fit under the limit is dropped, not owed.
    for (int index = 0; index < count && _particles.size() < MaxParticles; ++index) {
        // Each particle of a burst has its own share of the spread, so that small bursts still look round.
        const float share = (static_cast<float>(index) + _random.Range(0, 1)) / static_cast<float>(count);
        Particle& particle = _particles.emplace_back();
        particle.Birthplace = Object().Position();
        particle.Position = UnitVector(_random.Range(0, 360)) * _area;
        // The square root spreads particles evenly over the ellipse; without it they would crowd
        // at the centre.
        particle.Position *= std::sqrt(_random.Range(0, 1));
        // With four particles, a spread of 360 and a direction of 90, the second one leaves at
        // between 0 and 90 degrees.
        particle.Velocity = UnitVector(_direction + (share - 0.5f) * _spread) * Pick(_speed);
        particle.Lifetime = std::max(Pick(_lifetime), 0.001f);
        particle.Size = Pick(_startSize);
        particle.Degrees = Pick(_startRotation);
        particle.Spin = Pick(_spin);
    }
}

} // namespace engine
