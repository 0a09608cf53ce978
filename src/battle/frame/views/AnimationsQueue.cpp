/*
 * Feeds animations to a skeleton and makes sure their waiters hear how they ended. Added
 * animations wait in `_parameters` until the last track loops or completes, then move to
 * `_started`, whose completion handler starts the next. Replacing the animation or the wrapper
 * empties both lists.
 */
#include "battle/frame/views/AnimationsQueue.h"

namespace battle {

namespace {

void CallAll(const std::vector<Action>& callbacks) {
    for (const Action& callback : callbacks) {
        if (callback)
            callback();
    }
}

} // namespace

void AnimationsQueue::Init(Ref<SkeletonWrapper> wrapper) {
    _wrapper = wrapper;
    CallAll(DropAll());
}

void AnimationsQueue::Add(AnimationParameters parameters) {
    _parameters.push_back(std::move(parameters));
    PlayQueued();
}

void AnimationsQueue::SetAnimation(AnimationParameters parameters) {
    std::shared_ptr<engine::TrackEntry> entry;
    // Without a usable skeleton nothing plays, yet everything earlier is still dropped and the new
    // animation is abandoned too.
    if (IsReady("set", parameters.AnimationName))
        entry = _wrapper->AnimationState().SetAnimation(parameters.AnimationName, parameters.Loop);

    // Those who waited are told last, since they may ask for another animation.
    std::vector<Action> abandoned = DropAll();
    if (entry)
        Follow(std::move(entry), std::move(parameters));
    else
        abandoned.push_back(std::move(parameters.OnAbandoned));
    CallAll(abandoned);
}

float AnimationsQueue::GetTrackTime(float offset) const {
    // An offset of 0.25 in a track of 2 seconds gives 0.5; offsets outside 0 to 1 are clamped.
    return _lastTrack ? math::Clamp01(offset) * _lastTrack->AnimationEnd() : 0;
}

bool AnimationsQueue::IsReady(std::string_view verb, const std::string& animationName) const {
    if (_wrapper && _wrapper->Valid())
        return true;
    Log::Error("[Tech] Trying to {0} '{1}' animation while skeleton is not initialized", verb, animationName);
    return false;
}

void AnimationsQueue::PlayQueued() {
    // A looping track never holds up the queue; one that plays once does until it completes.
    while (!_parameters.empty() && (!_lastTrack || _lastTrack->Loop || _lastTrack->IsComplete())) {
        AnimationParameters next = std::move(_parameters.front());
        _parameters.pop_front();
        if (!IsReady("add", next.AnimationName)) {
            CallAll({next.OnAbandoned});
            continue;
        }
        auto entry = _wrapper->AnimationState().AddAnimation(next.AnimationName, next.Loop);
        Follow(std::move(entry), std::move(next));
    }
}

void AnimationsQueue::Follow(std::shared_ptr<engine::TrackEntry> entry, AnimationParameters parameters) {
    _wrapper->Skeleton().ScaleX = parameters.XFlip;
    // Must be set before `GetTrackTime`, which measures the offset against this track.
    _lastTrack = std::move(entry);
    _lastTrack->TrackTime = GetTrackTime(parameters.Offset);

    Subscription completion = _lastTrack->Complete.Subscribe([this, onComplete = std::move(parameters.OnComplete)] {
        // Holds the subscription until the handler ends, so that it isn't destroyed while its own
        // callback runs.
        const Started finished = std::move(_started.front());
        _started.pop_front();
        PlayQueued();
        CallAll({onComplete});
    });
    _started.push_back({std::move(completion), std::move(parameters.OnAbandoned)});
}

// Only collects the callbacks: callers run them once the state is consistent.
std::vector<Action> AnimationsQueue::DropAll() {
    std::vector<Action> abandoned;
    for (Started& started : _started)
        abandoned.push_back(std::move(started.OnAbandoned));
    for (AnimationParameters& queued : _parameters)
        abandoned.push_back(std::move(queued.OnAbandoned));
    _started.clear();
    _parameters.clear();
    _lastTrack.reset();
    return abandoned;
}

} // namespace battle
