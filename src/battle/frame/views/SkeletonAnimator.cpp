/*
 * Drives a skeleton's animations through a queue and turns their callbacks into tasks that can be
 * awaited. Each way of loading ends in InitWithSkeleton, which resets the queue, rebuilds the
 * wrapper and subscribes to its events. Events go to the listeners first and then to whoever
 * awaits the next one. Resetting the queue or disposing ends the waits that are still open.
 */
#include "battle/frame/views/SkeletonAnimator.h"

#include "framework/tasks/TaskUtils.h"

namespace battle {

REGISTER_COMPONENT(SkeletonAnimator)

namespace {

// The copies of the source share one state, so the callbacks end the wait of the caller. The first
// outcome counts: an animation that loops and completes again, or is dropped later, changes
// nothing.
AnimationParameters Reporting(AnimationParameters parameters, CompletionSource<> source) {
    parameters.OnComplete = [source]() mutable { source.TrySetResult(); };
    parameters.OnAbandoned = [source]() mutable { source.TrySetCanceled(); };
    return parameters;
}

} // namespace

void SkeletonAnimator::LoadSkeleton() {
    _queue.Init(_skeletonWrapper);
}

void SkeletonAnimator::InitFromLocalSkeleton() {
    InitWithSkeleton(_skeletonWrapper->SkeletonAsset());
}

void SkeletonAnimator::InitFromLocalSkeleton(const std::string& name, const std::string& fallbackName) {
    // Asking for the skeleton already in use leaves its animation running. After a fallback the
    // stored name is the fallback's, so the next request for the wanted name tries to load it
    // again.
    if (name == _skeletonName || TryLoad(name))
        return;
    if (fallbackName.empty())
        Log::Error("[Tech] Failed to load skeleton '{0}' from the resources ({1})", name, Object().Path());
    else if (!TryLoad(fallbackName))
        Log::Error("[Tech] Failed to load skeleton '{0}' and its fallback '{1}' from the resources ({2})", name,
                   fallbackName, Object().Path());
}

void SkeletonAnimator::InitWithSkeleton(std::shared_ptr<const engine::FigureData> skeleton) {
    // What was queued belongs to the old skeleton and would never complete.
    _queue.Init(_skeletonWrapper);
    _skeletonWrapper->Clear();
    _skeletonWrapper->SetSkeletonAsset(std::move(skeleton));
    _skeletonWrapper->Initialize(true);
    // If the skeleton did not load, there is no animation state to subscribe to. The old
    // animations are gone by then.
    if (!IsLoaded())
        return;

    // Subscribed after Initialize, so that it is the new skeleton's animation state that is
    // listened to.
    _events = _skeletonWrapper->AnimationState().EventPassed.Subscribe(
        [this](const std::string& name) { OnAnimationEvent(name); });
    // A blank name means that nothing plays until it is asked for.
    if (!strings::Trim(_initialAnimation).empty())
        _queue.SetAnimation({.AnimationName = _initialAnimation, .Loop = _isLoopedInitial});
}

// Waits its turn behind what is already queued. The name is taken by value because the coroutine
// outlives the call, and a reference could dangle by then.
Task<> SkeletonAnimator::AnimateAsync(std::string animationName, std::optional<bool> isLoop, float offset) {
    // Returns as completed, not cancelled, so a caller without a skeleton goes on instead of
    // waiting forever.
    if (!IsLoaded())
        co_return;
    const CompletionSource<> source;
    const bool loop = isLoop.value_or(IsLoop(animationName));
    _queue.Add(Reporting({.AnimationName = animationName, .Loop = loop, .Offset = offset}, source));
    co_await source.Wait();
}

// Goes through SetAnimation instead of Add, so it does not wait behind the queue. The flip is
// passed on as a horizontal factor of -1 or 1.
Task<> SkeletonAnimator::AnimateInstantAsync(std::string animationName, std::optional<bool> isLoop, float offset,
                                             bool flipX) {
    if (!IsLoaded())
        co_return;
    const CompletionSource<> source;
    const bool loop = isLoop.value_or(IsLoop(animationName));
    _queue.SetAnimation(Reporting(
        {.AnimationName = animationName, .Loop = loop, .XFlip = flipX ? -1.f : 1.f, .Offset = offset}, source));
    co_await source.Wait();
}

Task<std::string> SkeletonAnimator::WaitForSkeletonEvent() {
    // Kept in the field so that OnAnimationEvent can complete the wait and Dispose can cancel it.
    _eventSource = framework::TaskUtils::CreateTaskCs(_eventSource);
    return _eventSource->Wait();
}

bool SkeletonAnimator::IsLoop(std::string_view animationName) const {
    // Lowered so that "Idle" and "IDLE" loop as well.
    const std::string name = strings::ToLower(animationName);
    return name == Idle || (_isLoopedInitial && name == _initialAnimation);
}

std::shared_ptr<engine::TrackEntry> SkeletonAnimator::GetCurrentTrackEntry() const {
    return _skeletonWrapper->AnimationState().Current();
}

void SkeletonAnimator::Dispose() {
    AnimationEvent.Clear();
    // Taken out of the field before it is cancelled, so that code resumed by the cancellation does
    // not find the old source there.
    if (auto pending = std::exchange(_eventSource, std::nullopt))
        pending->TrySetCanceled();
}

void SkeletonAnimator::OnEnable() {
    // The queue gets its wrapper before the skeleton is initialised, as that may start the initial
    // animation.
    if (_loadOnEnable)
        LoadSkeleton();
    if (_initOnEnable)
        InitFromLocalSkeleton();
}

void SkeletonAnimator::OnDestroy() {
    // Detaches the queue from the wrapper, so that nothing more is played on it while the object
    // goes away.
    _queue.Init(nullptr);
    Dispose();
}

bool SkeletonAnimator::TryLoad(const std::string& name) {
    // The data lies in a folder of its own name: "orc" is looked up as "orc/orc_SkeletonData". An
    // empty name counts as not found.
    auto skeleton = name.empty() ? nullptr : engine::FigureData::Find(name + "/" + name + "_SkeletonData");
    if (!skeleton)
        return false;
    // Stored only once the data is found, so a failed try leaves the previous name and skeleton in
    // place. True means found; IsLoaded tells whether it could be initialised.
    _skeletonName = name;
    InitWithSkeleton(std::move(skeleton));
    return true;
}

void SkeletonAnimator::OnAnimationEvent(const std::string& name) {
    AnimationEvent.Invoke(name);
    // A copy, because whoever resumes may start the next wait.
    if (auto pending = _eventSource)
        pending->TrySetResult(name);
}

} // namespace battle
