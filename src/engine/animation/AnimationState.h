#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/core/Event.h"

#include <deque>

namespace engine {

/// One playing or waiting clip.
struct TrackEntry {
    /// Keeps its figure's data alive.
    std::shared_ptr<const FigureClip> Animation;
    bool Loop = false;
    /// Seconds played, not wrapped by looping.
    float TrackTime = 0;
    /// Raised each time the clip reaches its end.
    Event<> Complete;
    /// How many times that has happened.
    int Completions = 0;

    float AnimationEnd() const { return Animation->Duration; }
    bool IsComplete() const { return Completions > 0; }
};

/// Plays the clips of a figure one after another, blending from each into the next.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const FigureData> data) : _data(std::move(data)) {}

    /// Plays the clip now and drops whatever waited. Both throw for an unknown clip.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
    /// Plays the clip when those before it have ended; a looping one ends with its present round.
    std::shared_ptr<TrackEntry> AddAnimation(std::string_view name, bool loop);
    void Clear();

    /// Null when nothing plays.
    const std::shared_ptr<TrackEntry>& Current() const { return _current; }

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;

    /// Raised with the name of each event that a clip passes.
    Event<const std::string&> EventPassed;

private:
    std::shared_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop) const;
    void SwitchTo(std::shared_ptr<TrackEntry> entry);
    void RaiseEvents(const TrackEntry& entry, float from, float to) const;

    std::shared_ptr<const FigureData> _data;
    std::shared_ptr<TrackEntry> _current;
    std::shared_ptr<TrackEntry> _previous;
    std::deque<std::shared_ptr<TrackEntry>> _waiting;
    float _secondsSinceSwitch = 0;
};

} // namespace engine
