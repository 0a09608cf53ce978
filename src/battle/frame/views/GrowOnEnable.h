#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Prelude.h"

namespace battle {

struct AnimatorConfig {
    float StartScale = 0.7f;
    float EndScale = 1;
    float ScaleDuration = 2;
    engine::Ease Ease = engine::Ease::Linear;

    FIELDS(StartScale, EndScale, ScaleDuration, Ease)
};

/// A behaviour that plays at most one tween at a time.
class BaseAnimatorTween : public Component {
public:
    bool IsAnimating() const { return _animation.IsActive(); }

protected:
    Tween StartAnimation(const Tween& animation) { return _animation = animation; }
    /// Jumps the running tween to its end.
    void CancelAnimation() { _animation.Complete(); }

private:
    Tween _animation;
};

/// Grows its object each time it appears.
class GrowOnEnable final : public BaseAnimatorTween {
private:
    void OnAwake() override { _startPrefabScale = Object().LocalScale(); }

    void OnEnable() override {
        Object().SetLocalScale(_startPrefabScale * _config.StartScale);
        StartAnimation(tweens::Scale(Object(), _startPrefabScale * _config.EndScale, _config.ScaleDuration))
            .SetEase(_config.Ease);
    }

    void OnDisable() override { CancelAnimation(); }

    AnimatorConfig _config;
    Vector3 _startPrefabScale;

    FIELDS(_config)
};

} // namespace battle
