#pragma once

#include "battle/frame/views/AnimationsQueue.h"

namespace battle {

/// Loads a skeleton, plays its animations as tasks and passes their events on.
class SkeletonAnimator final : public Component {
public:
    static constexpr std::string_view Idle = "idle";

    bool IsLoaded() const { return _skeletonWrapper->IsLoaded(); }
    /// The name of the skeleton last loaded by name.
    const std::string& SkeletonName() const { return _skeletonName; }

    /// Makes the queue ready for the wrapper's skeleton.
    void LoadSkeleton();
    void InitFromLocalSkeleton();
    void InitFromLocalSkeleton(const std::string& name, const std::string& fallbackName);
    void InitWithSkeleton(std::shared_ptr<const engine::FigureData> skeleton);

    // Both end when the animation first completes, and are cancelled when it is dropped before that.
    Task<> AnimateAsync(std::string animationName, std::optional<bool> isLoop = {}, float offset = 0);
    Task<> AnimateInstantAsync(std::string animationName, std::optional<bool> isLoop = {}, float offset = 0,
                               bool flipX = false);
    /// Gives the name of the next animation event.
    Task<std::string> WaitForSkeletonEvent();

    bool IsLoop(std::string_view animationName) const;
    std::shared_ptr<engine::TrackEntry> GetCurrentTrackEntry() const;
    std::string GetCurrentAnimationName() const { return _skeletonWrapper->AnimationName(); }
    void UpdateAnimationToTime(float time) { _skeletonWrapper->UpdateAnimationToTime(time); }
    void SetVisible(bool value) { _skeletonWrapper->SetVisible(value); }
    void Dispose();

    Event<const std::string&> AnimationEvent;

private:
    void OnEnable() override;
    void OnDestroy() override;

    bool TryLoad(const std::string& name);
    void OnAnimationEvent(const std::string& name);

    Ref<SkeletonWrapper> _skeletonWrapper;
    bool _loadOnEnable = false;
    bool _initOnEnable = false;
    std::string _initialAnimation{Idle};
    bool _isLoopedInitial = true;

    std::string _skeletonName;
    AnimationsQueue _queue;
    Subscription _events;
    std::optional<CompletionSource<std::string>> _eventSource;

    FIELDS(_skeletonWrapper, _loadOnEnable, _initOnEnable, _initialAnimation, _isLoopedInitial)
};

} // namespace battle
