#pragma once

#include "engine/tween/Curve.h"

#include <memory>

namespace engine {

/// What a track changes. Positions and degrees add to the object's rest pose and scales multiply it. `Alpha` sets the
/// object's canvas group, or else its graphic; `Active` shows the object while its value is above one half.
enum class AnimatedProperty { X, Y, Z, Scale, ScaleX, ScaleY, Rotation, Alpha, Active };
DESCRIBE_ENUM(AnimatedProperty, X, Y, Z, Scale, ScaleX, ScaleY, Rotation, Alpha, Active)

struct AnimationTrack {
    /// The name of an object below the animator, or a path of such names; empty for the animator's own object.
    std::string Target;
    AnimatedProperty Property = AnimatedProperty::X;
    /// Over seconds.
    Curve Keys;

    FIELDS(Target, Property, Keys)
};

struct AnimationEvent {
    float Time = 0;
    std::string Name;

    FIELDS(Time, Name)
};

/// One named state. It lasts until its last key or event, or for as long as its `Clip`.
struct AnimatorState {
    std::string Name;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;
    /// A clip of the `IClipPlayer` below the animator, played along with the tracks.
    std::string Clip;
    bool Loop = false;
    /// The state that follows by itself.
    std::string Next;
    /// A cross-fade into this state takes at least this many seconds.
    float Blend = 0;
    /// The float parameter that multiplies its speed.
    std::string SpeedParameter;

    FIELDS(Name, Tracks, Events, Clip, Loop, Next, Blend, SpeedParameter)
};

/// The states that animators share, from "Animations/<name>.json".
struct AnimatorController {
    /// Another controller whose settings and states this one starts from; a state of the same name replaces the base's.
    std::string Base;
    /// Plays at normal speed whatever the game's time scale.
    bool Unscaled = false;
    /// The state in which an animator starts; with none, it rests until it is told to play.
    std::string Default;
    /// Goes back to the default state whenever it is enabled, instead of going on where it was.
    bool RestartOnEnable = false;
    std::vector<AnimatorState> States;

    /// Loaded once.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);

    const AnimatorState* Find(std::string_view name) const;

    FIELDS(Base, Unscaled, Default, RestartOnEnable, States)
};

} // namespace engine
