/*
 * Runs the states of a controller over an object and those below it. Play and CrossFade lead to
 * Enter, which shows the new state at once; OnLateUpdate then lets Advance move the time, pose,
 * raise events and follow the next state. The controller is loaded and its targets are bound on
 * first use, through Controller. Listeners may change the state in the middle of this, which the
 * code notices by comparing `_entries`.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Only the first name of a path may lie at any depth; the remainder is looked up with Find from
// the object found for it.
SceneObject* FindTarget(SceneObject& root, std::string_view path) {
    if (path.empty())
        return &root;
    const size_t slash = path.find('/');
    SceneObject* first = root.Find(path.substr(0, slash));
    if (!first)
        first = root.FindDescendant(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

} // namespace

REGISTER_COMPONENT(Animator)

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (_playing.State && _playing.State->Loop && _playing.State->Name == state)
        return;
    // The longer blend wins: 0.1 asked for and 0.3 in the state give 0.3. An unknown state passes
    // 0 here, and Enter reports it.
    const AnimatorState* next = Controller().Find(state);
    Enter(state, 0, next ? std::max(seconds, next->Blend) : 0);
}

void Animator::Rebind() {
    _speed = 1;
    _parameters.clear();
    // With no playing state, the Enter that may follow has nothing to blend a clip from and raises
    // no StateExited.
    _playing = {};
    _blendLength = 0;
    // Counted here too, since without a default state no Enter would tell a running Advance to
    // stop.
    ++_entries;
    if (Controller().Default.empty())
        Pose();
    else
        Play(Controller().Default);
}

bool Animator::HasState(std::string_view state) {
    return Controller().Find(state) != nullptr;
}

float Animator::Duration(std::string_view state) {
    return Prepare(state).Duration;
}

void Animator::OnEnable() {
    const AnimatorController& controller = Controller();
    if (!controller.Default.empty() && (!_playing.State || controller.RestartOnEnable))
        Play(controller.Default);
}

void Animator::OnLateUpdate() {
    if (!_playing.State)
        return;
    const float seconds = (IsUnscaled() ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * _speed;
    // The time must be past the end, not just at it, because Advance raises an event and follows
    // the next state only once their moment has been passed.
    const bool isSettled = !_playing.State->Loop && _playing.State->Next.empty() && _playing.Time > _playing.Duration &&
                           _blendTime >= _blendLength;
    if (seconds > 0 && !isSettled)
        Advance(seconds);
}

const AnimatorController& Animator::Controller() {
    if (!_data) {
        _data = AnimatorController::Load(_controller);
        _clipPlayer = Object().GetComponentInChildren<IClipPlayer>(true);
        BindTracks();
    }
    return *_data;
}

// Binds the targets of all states, not just the playing one, so that a property which only another
// state animates can return to rest. An object named by several tracks is bound once.
void Animator::BindTracks() {
    for (const AnimatorState& state : _data->States) {
        for (const AnimationTrack& track : state.Tracks) {
            if (SceneObject* target = FindTarget(Object(), track.Target))
                _targets.try_emplace(track.Target, *target).first->second.Animate(track.Property);
        }
    }
}

Animator::Playback Animator::Prepare(std::string_view name) {
    const AnimatorState* state = Controller().Find(name);
    if (!state)
        Fail("The animator controller '{0}' of '{1}' has no state '{2}'", _controller, Object().Path(), name);

    // The duration starts at the state's blend time and only grows from there: a blend of 0.3, a
    // last key at 1 and an event at 1.2 make 1.2.
    Playback playback{state, state->Blend, state->Events};
    if (!state->Clip.empty()) {
        playback.Duration = _clipPlayer->ClipDuration(state->Clip);
        std::ranges::move(_clipPlayer->ClipEvents(state->Clip), std::back_inserter(playback.Events));
    }
    for (const AnimationTrack& track : state->Tracks)
        playback.Duration = std::max(playback.Duration, track.Keys.EndTime());
    for (const AnimationEvent& event : playback.Events)
        playback.Duration = std::max(playback.Duration, event.Time);
    // Enter reports the first event's time from the front of the list, so the order matters beyond
    // the raising of events.
    std::ranges::sort(playback.Events, {}, &AnimationEvent::Time);
    return playback;
}

void Animator::Enter(std::string_view state, float normalizedTime, float blendSeconds) {
    // Prepare runs before the exchange, so an unknown state is reported while the old one is still
    // in place.
    _previous = std::exchange(_playing, Prepare(state));
    _playing.Time = _playing.Duration * std::max(normalizedTime, 0.0f);
    _blendTime = 0;
    _blendLength = blendSeconds;
    const int entry = ++_entries;
    // This has to come before Pose, which overwrites the shown values that the blend starts from.
    for (auto& [name, target] : _targets)
        target.BeginBlend();
    Pose();

    if (_previous.State)
        StateExited.Invoke(_previous.State->Name);
    // A listener of StateExited may have entered another state, which has then announced itself
    // already.
    if (entry == _entries)
        StateEntered.Invoke(_playing.State->Name, _playing.Events.empty() ? 0 : _playing.Events.front().Time);
}

void Animator::Advance(float seconds) {
    const AnimatorState& state = *_playing.State;
    const auto parameter = _parameters.find(state.SpeedParameter);
    const float from = _playing.Time;
    // The parameter scales the state's time but not the blend's, and counts as 1 when it is not
    // set.
    const float to = from + seconds * (parameter != _parameters.end() ? parameter->second : 1);
    const bool wraps = state.Loop && _playing.Duration > 0 && to >= _playing.Duration;
    _playing.Time = wraps ? std::fmod(to, _playing.Duration) : to;
    _blendTime += seconds;
    const int entry = _entries;
    Pose();

    for (size_t i = 0; entry == _entries && i < _playing.Events.size(); ++i) {
        // Copied, because a listener that changes the state replaces the list this event comes
        // from.
        const AnimationEvent event = _playing.Events[i];
        // In a loop of 2 seconds, a step of 0.3 from 1.9 ends at 0.2. It raises events from 1.9 on
        // and, through the second test, those before 0.2.
        if ((event.Time >= from && event.Time < to) || (wraps && event.Time < _playing.Time))
            EventRaised.Invoke(event.Name);
    }
    // Tests `to`, since a looping state's own time has wrapped by now. Passing 0 leaves the blend
    // to the next state's setting.
    if (entry == _entries && IsAlive() && !state.Next.empty() && to > _playing.Duration)
        CrossFade(state.Next, 0);
}

void Animator::Pose() {
    const float weight = _blendTime < _blendLength ? Eased(Ease::Smooth, _blendTime / _blendLength) : 1;
    // Clearing first sends whatever the playing state has no track for back to rest.
    for (auto& [name, target] : _targets)
        target.Clear();
    if (const AnimatorState* state = _playing.State) {
        for (const AnimationTrack& track : state->Tracks) {
            if (const auto target = _targets.find(track.Target); target != _targets.end())
                target->second.Set(track.Property, track.Keys.Evaluate(_playing.Time));
        }
        if (!state->Clip.empty()) {
            // A clip fades in only over another clip; with none before it, it shows in full at
            // once even while the tracks still blend.
            const bool blends = weight < 1 && _previous.State && !_previous.State->Clip.empty();
            if (blends)
                _clipPlayer->PoseClip(_previous.State->Clip, std::min(_previous.Time, _previous.Duration), 1);
            _clipPlayer->PoseClip(state->Clip, std::min(_playing.Time, _playing.Duration), blends ? weight : 1);
        }
    }
    for (auto& [name, target] : _targets)
        target.Apply(weight);
}

} // namespace engine
