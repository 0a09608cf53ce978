/*
 * Plays a figure's clips in turn. Update moves the time, raises events and starts the next waiting
 * clip; Apply then poses the skeleton without changing that state.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

namespace engine {

namespace {

constexpr float BlendSeconds = 0.1f;

// A looping clip of 1 second that has played for 2.5 is at 0.5.
float ClipTime(const TrackEntry& entry) {
    return entry.Loop ? std::fmod(entry.TrackTime, entry.AnimationEnd()) : entry.TrackTime;
}

int Rounds(const TrackEntry& entry, float trackTime) {
    return math::FloorToInt(trackTime / entry.AnimationEnd());
}

} // namespace

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(std::string_view name, bool loop) {
    auto entry = MakeEntry(name, loop);
    _waiting.clear();
    SwitchTo(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(std::string_view name, bool loop) {
    auto entry = MakeEntry(name, loop);
    const bool isFree = !_current || (!_current->Loop && _current->IsComplete());
    if (isFree && _waiting.empty())
        SwitchTo(entry);
    else
        _waiting.push_back(entry);
    return entry;
}

void AnimationState::Clear() {
    _current.reset();
    _previous.reset();
    _waiting.clear();
}

void AnimationState::Update(float seconds) {
    // Handlers may change what plays, so the entry is held here and compared afterwards.
    const std::shared_ptr<TrackEntry> entry = _current;
    if (!entry)
        return;
    _secondsSinceSwitch += seconds;
    const float before = entry->TrackTime;
    entry->TrackTime += seconds;
    RaiseEvents(*entry, before, entry->TrackTime);

    const int rounds = Rounds(*entry, entry->TrackTime);
    // Capping a clip that does not loop at one round keeps it from completing again as its time
    // runs on.
    if (entry != _current || (entry->Loop ? rounds : std::min(rounds, 1)) <= entry->Completions)
        return;
    // Set before the handlers run, so that an AddAnimation from one of them already sees a
    // finished clip.
    entry->Completions = rounds;
    entry->Complete.Invoke();
    // A handler may have started another clip, which the waiting one must not replace.
    if (entry == _current && !_waiting.empty()) {
        SwitchTo(_waiting.front());
        _waiting.pop_front();
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    if (!_current)
        return;
    // Half the blend time after a switch the weight is 0.5. The previous clip is posed in full
    // first, at the time where it stopped, and the current one goes over it.
    const float weight = _previous ? _secondsSinceSwitch / BlendSeconds : 1;
    if (weight < 1)
        skeleton.Apply(*_previous->Animation, ClipTime(*_previous));
    skeleton.Apply(*_current->Animation, ClipTime(*_current), weight);
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(std::string_view name, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    // The pointer leads to the clip but shares ownership of the whole figure data.
    entry->Animation = std::shared_ptr<const FigureClip>(_data, &_data->Clip(name));
    entry->Loop = loop;
    return entry;
}

void AnimationState::SwitchTo(std::shared_ptr<TrackEntry> entry) {
    _previous = std::exchange(_current, std::move(entry));
    _secondsSinceSwitch = 0;
}

void AnimationState::RaiseEvents(const TrackEntry& entry, float from, float to) const {
    const int lastRound = entry.Loop ? Rounds(entry, to) : 0;
    for (int round = Rounds(entry, from); round <= lastRound; ++round) {
        for (const AnimationEvent& event : entry.Animation->Events) {
            // The range includes its start but not its end, so successive updates do not raise an
            // event twice. Going from 0.9 to 1.2 in a looping clip of 1 second, an event at 0.1
            // falls in round 1, at 1.1, and is raised.
            const float time = static_cast<float>(round) * entry.AnimationEnd() + event.Time;
            if (time >= from && time < to)
                EventPassed.Invoke(event.Name);
        }
    }
}

} // namespace engine
