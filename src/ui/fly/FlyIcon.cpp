/*
 * Animates icons in two ways: FlyTo moves a single icon through one sequence, and FlyIconsToTarget
 * moves a group. The group first hops out around a spawn point, waits, and then streams into the
 * target while shrinking and fading. The icons become children of the target, so their flight ends
 * at its anchored zero.
 */
#include "ui/fly/FlyIcon.h"

namespace ui {
namespace {

// The landing points and the delays draw from this same stream, so adding a draw to one shifts the
// results of the other.
struct ScatterRandom {
    RandomStream Stream;
};

Vector2 PointInUnitCircle() {
    RandomStream& random = Local<ScatterRandom>().Stream;
    const float angle = random.Range(0, 2 * math::Pi);
    // The root spreads the points evenly over the disc. A draw of 0.25 gives radius 0.5, so a
    // quarter of the points fall in the inner half of the radius, which is a quarter of the area;
    // without it they would crowd the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(random.Range(0, 1));
}

/// None, one or more steps, each as likely as the others.
float RandomDelay(const FlyIconPreset& preset, int mostSteps) {
    // With mostSteps 2 and a StepDelay of 0.1, a draw of 0.5 gives floor(1.5) = 1 step, or 0.1
    // seconds.
    return preset.StepDelay * static_cast<float>(std::floor(Local<ScatterRandom>().Stream.Next() * (mostSteps + 1)));
}

Tween HopOut(SceneObject& icon, const FlyIconPreset& preset) {
    // The landing point is relative to where the icon is now, so the icon must be at its spawn
    // point first. With the default preset it lands 50 to 150 to the right and at most 75 up or
    // down.
    const Vector2 landing = icon.AnchoredPosition() + PointInUnitCircle() * preset.SpawnArea + preset.SpawnOffset;
    // Scale and alpha are zeroed at once, not by the tweens, so the icon stays unseen during the
    // random delay before its hop.
    icon.SetLocalScale(Vector3(0));
    tweens::SetAlpha(icon, 0);
    return Tween::Sequence(icon)
        .Join(tweens::JumpAnchored(icon, landing, preset.JumpPower, preset.JumpCount, preset.SpawnDuration))
        .Join(tweens::Scale(icon, 1, preset.SpawnDuration).SetEase(preset.SpawnScaleCurve))
        .Join(tweens::Fade(icon, 1, preset.FadeTime))
        .PrependInterval(RandomDelay(preset, 1));
}

} // namespace

REGISTER_COMPONENT(FlyIcon)

Task<> FlyIcon::FlyTo(Vector3 to, float duration, float offsetX, float offsetY) {
    SceneObject& icon = Object();
    const Vector2 start = icon.AnchoredPosition();
    // The three parts add up to the whole duration: 3 seconds split into 1 aside, 0.5 back and 1.5
    // to the target. The first two move in anchored coordinates, the last one in those of `to`.
    return _animationTween.StartAnimation(
        Tween::Sequence(icon)
            .Append(
                tweens::MoveAnchored(icon, start + Vector2(offsetX, offsetY), duration / 3).SetEase(Ease::OutBounce))
            .Append(tweens::MoveAnchored(icon, start, duration / 6).SetEase(Ease::Linear))
            .Append(tweens::Move(icon, to, duration / 2).SetEase(Ease::Linear)));
}

Task<> FlyIconsController::FlyIconsToTarget(std::vector<Ref<FlyIcon>> pieces, Vector3 spawnPoint,
                                            Ref<SceneObject> target) {
    const FlyIconPreset& preset = FlyIconPreset::Instance();
    const Tween hops = Tween::Sequence(*target);
    for (const Ref<FlyIcon>& piece : pieces) {
        // Parent first, then position: the spawn point is not relative to the target, and HopOut
        // reads the anchored position that results from both.
        piece->Object().SetParent(target.Get());
        piece->Object().SetPosition(spawnPoint);
        hops.Join(HopOut(piece->Object(), preset));
    }
    co_await hops.Wait();
    co_await Delay(preset.FlyDelay);
    // The target may have been destroyed during the two waits, and the next sequence dereferences
    // it.
    if (!target)
        co_return;

    // Each interval delays the icons already in the sequence, so they leave one after another, last first.
    const Tween flight = Tween::Sequence(*target);
    for (const Ref<FlyIcon>& piece : pieces) {
        SceneObject& icon = piece->Object();
        // Inserted at zero, before this icon's own interval is prepended. With delays of 0.1, 0.2
        // and 0 for three icons, they leave after 0.3, 0.2 and 0 seconds. The fade is placed to
        // end together with the move: by default from 0.8 to 1.
        flight.Insert(0, tweens::MoveAnchored(icon, {}, preset.FlyDuration).SetEase(preset.MoveEase))
            .Insert(0, tweens::Scale(icon, 0, preset.FlyDuration).SetEase(preset.MoveScaleCurve))
            .Insert(preset.FlyDuration - preset.FadeTime, tweens::Fade(icon, 0, preset.FadeTime))
            .PrependInterval(RandomDelay(preset, 2));
    }
    co_await flight.Wait();
}

} // namespace ui
