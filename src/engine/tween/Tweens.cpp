/*
 * Turns changes of a scene object into tweens owned by that object. The plain ones hand
 * `Tween::To` a getter and a setter, while the jump, the punch and the shake work out their own
 * path from linear progress. The callbacks hold the object by reference, which relies on the tween
 * dying with its owner, so the owner must stay that same object.
 */
#include "engine/tween/Tweens.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine::tweens {
namespace {

struct ShakeRandom {
    RandomStream Stream;
};

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vector3> PlanShake(int swings, Vector3 strength, float randomness, bool fadesOut,
                               ShakeRandomnessMode mode) {
    RandomStream& random = Local<ShakeRandom>().Stream;
    std::vector<Vector3> offsets(1);
    float degrees = random.Range(0, 360);
    for (int i = 0; i < swings; ++i) {
        // Half a turn plus a deviation: with a randomness of 90, `Full` turns by 90 to 270 degrees
        // and `Harmonic` by 180 to 270.
        degrees += 180 + random.Range(mode == ShakeRandomnessMode::Harmonic ? 0 : -randomness, randomness);
        const float reach = fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
        const float angle = glm::radians(degrees);
        offsets.push_back(Vector3(std::cos(angle), std::sin(angle), random.Range(-1, 1)) * strength * reach);
    }
    // Without this zero offset, a shake that does not fade would end away from rest.
    offsets.emplace_back();
    return offsets;
}

} // namespace

Tween Move(SceneObject& object, Vector3 worldPosition, float seconds) {
    return Tween::To(
        object, [&object] { return object.Position(); }, worldPosition, seconds,
        [&object](Vector3 value) { object.SetPosition(value); });
}

Tween MoveLocal(SceneObject& object, Vector3 localPosition, float seconds) {
    return Tween::To(
        object, [&object] { return object.LocalPosition(); }, localPosition, seconds,
        [&object](Vector3 value) { object.SetLocalPosition(value); });
}

Tween MoveAnchored(SceneObject& rect, Vector2 anchoredPosition, float seconds) {
    return Tween::To(
        rect, [&rect] { return rect.AnchoredPosition(); }, anchoredPosition, seconds,
        [&rect](Vector2 value) { rect.SetAnchoredPosition(value); });
}

Tween JumpAnchored(SceneObject& rect, Vector2 anchoredPosition, float height, int hops, float seconds) {
    const auto jump = [=, &rect, from = std::optional<Vector2>()](float t) mutable {
        if (!from)
            from = rect.AnchoredPosition();
        // The place within the current arc. With 2 hops, t = 0.25 gives 0.5, where the parabola
        // below peaks at `height`; t = 1 wraps to 0, so the jump lands on its target.
        const float hop = std::fmod(t * static_cast<float>(hops), 1.0f);
        rect.SetAnchoredPosition(math::Lerp(*from, anchoredPosition, t) + Vector2(0, 4 * hop * (1 - hop) * height));
    };
    return Tween::Progress(rect, seconds, jump).SetEase(Ease::Linear);
}

Tween Scale(SceneObject& object, Vector3 scale, float seconds) {
    return Tween::To(
        object, [&object] { return object.LocalScale(); }, scale, seconds,
        [&object](Vector3 value) { object.SetLocalScale(value); });
}

Tween Scale(SceneObject& object, float scale, float seconds) {
    return Scale(object, Vector3(scale), seconds);
}

Tween PunchScale(SceneObject& object, float amount, float seconds) {
    const auto punch = [amount, &object, rest = std::optional<Vector3>()](float t) mutable {
        if (!rest)
            rest = object.LocalScale();
        // With an amount of 0.3 the scale is 1.25 times `rest` at t = 1/6 and 0.85 times at t =
        // 0.5. The factor `1 - t` damps the wobble and brings back `rest` at the end.
        object.SetLocalScale(*rest * (1 + amount * std::sin(3 * math::Pi * t) * (1 - t)));
    };
    return Tween::Progress(object, seconds, punch).SetEase(Ease::Linear);
}

Tween ShakePosition(SceneObject& object, float seconds, Vector3 strength, int vibrato, float randomness, bool fadesOut,
                    ShakeRandomnessMode mode) {
    const int swings = math::Clamp(math::TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
    // Each step adds only its change of offset, so overlapping shakes leave the object where it was.
    const auto shake = [&object, offsets = PlanShake(swings, strength, randomness, fadesOut, mode),
                        applied = Vector3()](float t) mutable {
        // The caller can still set an ease that overshoots, and a negative place must not reach
        // the cast to `size_t`.
        const float place = math::Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // At t = 1 `place` is the last index; the cap keeps `index + 1` inside the list, and the
        // interpolation then yields the last offset.
        const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
        const Vector3 offset = math::Lerp(offsets[index], offsets[index + 1], place - static_cast<float>(index));
        object.SetLocalPosition(object.LocalPosition() + offset - std::exchange(applied, offset));
    };
    return Tween::Progress(object, seconds, shake).SetEase(Ease::Linear);
}

float AlphaOf(const SceneObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? group->Alpha() : object.RequireComponent<Renderer>().Alpha();
}

void SetAlpha(SceneObject& object, float alpha) {
    // Must prefer the same component as `AlphaOf`, since `Fade` reads through one and writes
    // through the other.
    if (CanvasGroup* group = object.GetComponent<CanvasGroup>())
        group->SetAlpha(alpha);
    else
        object.RequireComponent<Renderer>().SetAlpha(alpha);
}

Tween Fade(SceneObject& object, float alpha, float seconds) {
    return Tween::To(
        object, [&object] { return AlphaOf(object); }, alpha, seconds,
        [&object](float value) { SetAlpha(object, value); });
}

} // namespace engine::tweens
