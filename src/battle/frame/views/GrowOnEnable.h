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

/// Grows its object each time it appears.
class GrowOnEnable final : public Component {
private:
    void OnAwake() override { _startPrefabScale = Object().LocalScale(); }

    void OnEnable() override {
        Object().SetLocalScale(_startPrefabScale * _config.StartScale);
        _animation =
            tweens::Scale(Object(), _startPrefabScale * _config.EndScale, _config.ScaleDuration).SetEase(_config.Ease);
    }

    void OnDisable() override { _animation.Complete(); }

    AnimatorConfig _config;
    Vector3 _startPrefabScale;
    Tween _animation;

    FIELDS(_config)
};

} // namespace battle
