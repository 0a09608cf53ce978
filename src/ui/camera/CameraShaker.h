/*
 * Holds the numbers of a shake as field data, and the interface that plays them. A caller picks a
 * ShakeSettings, for instance one from CameraShakePreset, and hands it to ICameraShaker::Shake
 * with a camera.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Prelude.h"

namespace engine {
class Camera;
}

namespace ui {

struct ShakeSettings {
    // Zero until a preset sets it, so default settings describe a shake of no length.
    float Duration = 0;
    Vector3 Strength;
    int Vibrato = 10;
    float Randomness = 90;
    bool FadeOut = true;
    ShakeRandomnessMode RandomnessMode = ShakeRandomnessMode::Full;

    FIELDS(Duration, Strength, Vibrato, Randomness, FadeOut, RandomnessMode)
};

struct CameraShakePreset {
    ShakeSettings SkillShakePreset;
    ShakeSettings WhiteMageSkillShakePreset;

    FIELDS(SkillShakePreset, WhiteMageSkillShakePreset)
};

class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;
    virtual void Shake(Camera& camera, const ShakeSettings& preset) = 0;
};

/// Shakes a camera's position without waiting for the end.
class CameraShaker final : public ICameraShaker {
public:
    void Shake(Camera& camera, const ShakeSettings& preset) override;
};

} // namespace ui
