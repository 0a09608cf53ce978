#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "data/presets/BasePreset.h"
#include "engine/canvas/Image.h"
#include "ui/animation/TweenUtils.h"

namespace ui {

/// How collected icons hop out and then stream into their bar. Times are seconds and distances design pixels.
struct FlyIconPreset : data::BasePreset<FlyIconPreset> {
    Vector2 SpawnOffset{100, 0};
    Vector2 SpawnArea{50, 75};
    float SpawnDuration = 0.5f;
    Curve SpawnScaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// The unit of the random delays between icons.
    float StepDelay = 0.1f;
    float JumpPower = 5;
    int JumpCount = 2;
    float FadeTime = 0.2f;
    float FlyDelay = 0.75f;
    float FlyDuration = 1;
    Ease MoveEase = Ease::InOutQuart;
    Curve MoveScaleCurve = Curve::EaseInOut(0, 0, 1, 1);

    FIELDS(SpawnOffset, SpawnArea, SpawnDuration, SpawnScaleCurve, StepDelay, JumpPower, JumpCount, FadeTime, FlyDelay,
           FlyDuration, MoveEase, MoveScaleCurve)
};

/// One small flying picture of a resource.
class FlyIcon final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/FlyIcon"};

    void SetSprite(Sprite sprite) { Image->SetSprite(std::move(sprite)); }
    /// Bounces aside by the offset, comes back, and flies to a point of the screen.
    Task<> FlyTo(Vector3 to, float duration, float offsetX, float offsetY);
    void CancelFlying() { _animationTween.CancelAnimation(); }

    Ref<engine::Image> Image;

private:
    AnimationTween _animationTween;

    FIELDS(Image)
};

class FlyIconsController {
public:
    /// Ends when the last icon has arrived, or when the target is gone.
    static Task<> FlyIconsToTarget(std::vector<Ref<FlyIcon>> pieces, Vector3 spawnPoint, Ref<SceneObject> target);
};

} // namespace ui
