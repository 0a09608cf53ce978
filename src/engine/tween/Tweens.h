#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

/// `Harmonic` keeps each swing roughly opposite to the one before; `Full` lets it go anywhere within the randomness.
enum class ShakeRandomnessMode { Full, Harmonic };
DESCRIBE_ENUM(ShakeRandomnessMode, Full, Harmonic)

/// Tweens of scene objects. Each is owned by its object and starts from the value that it finds when it begins.
namespace tweens {

Tween Move(SceneObject& object, Vector3 worldPosition, float seconds);
Tween MoveLocal(SceneObject& object, Vector3 localPosition, float seconds);
Tween MoveAnchored(SceneObject& rect, Vector2 anchoredPosition, float seconds);
/// Moves evenly while making `hops` arcs of that height.
Tween JumpAnchored(SceneObject& rect, Vector2 anchoredPosition, float height, int hops, float seconds);

Tween Scale(SceneObject& object, Vector3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);
/// Swells by that share of its scale and wobbles back.
Tween PunchScale(SceneObject& object, float amount, float seconds);

/// Swings about the local position `vibrato` times a second and ends where it began. `randomness` is in degrees.
Tween ShakePosition(SceneObject& object, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadesOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

/// The opacity of the object's canvas group, or else of its image, label or sprite; an object with none is an error.
float AlphaOf(const SceneObject& object);
void SetAlpha(SceneObject& object, float alpha);
Tween Fade(SceneObject& object, float alpha, float seconds);

} // namespace tweens
} // namespace engine
