/*
 * Passes the preset's values to a position tween on the camera's object and returns at once.
 */
#include "ui/camera/CameraShaker.h"

#include "engine/render/Camera.h"

namespace ui {

void CameraShaker::Shake(Camera& camera, const ShakeSettings& preset) {
    tweens::ShakePosition(camera.Object(), preset.Duration, preset.Strength, preset.Vibrato, preset.Randomness,
                          preset.FadeOut, preset.RandomnessMode);
}

} // namespace ui
