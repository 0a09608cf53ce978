#pragma once

#include "engine/animation/Animator.h"
#include "framework/Prelude.h"

namespace ui {

/// Drives the animator on its object: plays a state and waits for its end or for one of its events.
class AnimatorWrapper : public Component {
public:
    static constexpr const char* ShowAnimation = "Show";
    static constexpr const char* HideAnimation = "Hide";

    engine::Animator& Animator() const { return Object().RequireComponent<engine::Animator>(); }

    float GetDurationForAnimation(std::string_view state) const;
    void SetAnimationToEnd(std::string_view state);
    void PlayAnimation(std::string_view state, float normalizedTime = 0);
    /// `transitionDuration` is a fraction of the state's length.
    void PlayAnimationCrossFade(std::string_view state, float transitionDuration);
    /// Ends after the state's duration, whatever the animator plays by then.
    Task<> PlayAnimationAndWait(std::string state, bool useCross = false, CancellationToken token = {});
    /// The name of the next animation event.
    Task<std::string> WaitForEvent();
    /// Sets a speed parameter so that an event at `eventTime` is reached after `castTime`.
    void SetSpeed(const std::string& speedParameter, float castTime, float eventTime);

protected:
    void OnDestroy() override;

private:
    void Animation_CustomEvent(const std::string& name);

    std::optional<CompletionSource<std::string>> _gotAnimationEventCs;
    Subscription _events;
};

} // namespace ui
