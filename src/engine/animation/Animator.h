#pragma once

#include "engine/animation/AnimatedObject.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component below an animator that has clips of its own, such as a figure. The animator keeps the time.
class IClipPlayer {
public:
    virtual ~IClipPlayer() = default;
    virtual float ClipDuration(const std::string& clip) = 0;
    virtual std::vector<AnimationEvent> ClipEvents(const std::string& clip) = 0;
    /// Shows that moment of the clip. A weight below 1 blends it over what the call before showed.
    virtual void PoseClip(const std::string& clip, float seconds, float weight) = 0;
};

/// Plays the named states of a controller on its object and the objects below it. What the playing state leaves alone
/// is at rest. An unknown state is an error.
class Animator final : public Component {
public:
    /// Shows the state at once, from a fraction of its length. The events before that moment are not raised.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Blends from the present pose into the start of the state. A looping state that already plays just goes on.
    void CrossFade(std::string_view state, float seconds);
    /// Back to the rest pose and the default state, at normal speed and with no parameter set.
    void Rebind();

    bool HasState(std::string_view state);
    /// In seconds, at normal speed.
    float Duration(std::string_view state);
    /// Empty while it rests.
    std::string CurrentState() const { return _playing.State ? _playing.State->Name : std::string(); }
    bool IsUnscaled() { return Controller().Unscaled; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetFloat(const std::string& parameter, float value) { _parameters[parameter] = value; }

    /// With the state's name and the time of its first event, or 0.
    Event<const std::string&, float> StateEntered;
    Event<const std::string&> StateExited;
    /// With the name of each event that the playing state passes.
    Event<const std::string&> EventRaised;

private:
    struct Playback {
        const AnimatorState* State = nullptr;
        float Duration = 0;
        std::vector<AnimationEvent> Events;
        float Time = 0;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    const AnimatorController& Controller();
    void BindTracks();
    Playback Prepare(std::string_view state);
    void Enter(std::string_view state, float normalizedTime, float blendSeconds);
    void Advance(float seconds);
    void Pose();

    /// The controller's name below "Animations/".
    std::string _controller;

    std::shared_ptr<const AnimatorController> _data;
    /// By the target's name, as tracks give it. A track whose target does not exist is skipped.
    std::map<std::string, AnimatedObject> _targets;
    Ref<IClipPlayer> _clipPlayer;
    std::map<std::string, float> _parameters;
    Playback _playing;
    Playback _previous;
    float _blendTime = 0;
    float _blendLength = 0;
    float _speed = 1;
    /// Counts changes of state, so that a loop notices one made by a listener.
    int _entries = 0;

    FIELDS(_controller)
};

} // namespace engine
