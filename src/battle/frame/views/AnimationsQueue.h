#pragma once

#include "battle/frame/views/SkeletonWrapper.h"

#include <deque>

namespace battle {

struct AnimationParameters {
    std::string AnimationName;
    bool Loop = false;
    /// The skeleton's horizontal scale, 1 or -1.
    float XFlip = 1;
    /// Where to start, as a fraction of the animation.
    float Offset = 0;
    /// Called when the animation first reaches its end.
    Action OnComplete;
    /// Called instead when it is dropped before that.
    Action OnAbandoned;
};

/// Plays named animations on a skeleton, one after another.
class AnimationsQueue {
public:
    /// Abandons everything and takes a new wrapper.
    void Init(Ref<SkeletonWrapper> wrapper);
    /// Plays the animation after those already playing or queued.
    void Add(AnimationParameters parameters);
    /// Abandons everything and plays the animation now.
    void SetAnimation(AnimationParameters parameters);

    /// The seconds that lie at a fraction of the animation last started.
    float GetTrackTime(float offset) const;

private:
    struct Started {
        Subscription Completion;
        Action OnAbandoned;
    };

    bool IsReady(std::string_view verb, const std::string& animationName) const;
    void PlayQueued();
    void Follow(std::shared_ptr<engine::TrackEntry> entry, AnimationParameters parameters);
    std::vector<Action> DropAll();

    Ref<SkeletonWrapper> _wrapper;
    std::shared_ptr<engine::TrackEntry> _lastTrack;
    std::deque<AnimationParameters> _parameters;
    /// Handed to the skeleton and not completed yet, oldest first.
    std::deque<Started> _started;
};

} // namespace battle
