/*
 * Makes an object hop by driving its height and scale from curves, and fades one in by another
 * curve. A jump finds or adds a JumpPose on its target, and that component holds the running tween
 * and the rest pose, so successive jumps share both.
 */
#include "ui/animation/JumpAnimationPreset.h"

#include "ui/animation/TweenUtils.h"

namespace ui {
namespace {

/// Remembers, on the object itself, the pose that its running jump started from.
class JumpPose final : public Component {
public:
    Tween Start(const JumpAnimationSettings& settings) {
        // Without going back first, the pose taken below would be one from mid-hop, and repeated
        // taps would shift the object for good. The kill comes first because Restore does nothing
        // while a jump is active.
        if (_jump.IsActive()) {
            _jump.Kill();
            Restore();
        }
        _restPosition = Object().LocalPosition();
        _restScale = Object().LocalScale();
        _jump = Tween::Progress(*this, settings.Duration, [this, settings](float x) { Show(settings, x); });
        return _jump.SetEase(Ease::Linear);
    }

    void Restore() {
        // A cancelled jump's own tween has ended by now, so an active one belongs to a newer jump,
        // which must not be disturbed.
        if (_jump.IsActive())
            return;
        Object().SetLocalPosition(_restPosition);
        Object().SetLocalScale(_restScale);
    }

private:
    void Show(const JumpAnimationSettings& settings, float progress) {
        // A curve value of 1 means rest size: 1.2 with an axis power of 0.5 scales that axis by
        // 1.1.
        const float swell = settings.ScaleCurve.Evaluate(progress) - 1;
        Object().SetLocalScale(_restScale * (settings.ScaleAxisPower * swell + 1.0f));
        Vector3 position = Object().LocalPosition();
        position.y = _restPosition.y + settings.YShiftCurve.Evaluate(progress);
        Object().SetLocalPosition(position);
    }

    Tween _jump;
    Vector3 _restPosition;
    Vector3 _restScale;
};

Task<> Jump(JumpAnimationSettings settings, Ref<SceneObject> target, CancellationToken token) {
    co_await NextFrame(token);
    // The target may have been destroyed during the awaited frame.
    if (!target)
        co_return;
    Ref<JumpPose> pose = target->GetComponent<JumpPose>();
    if (!pose)
        pose = target->AddComponent<JumpPose>();
    co_await TweenUtils::AsyncWaitForCompletion(pose->Start(settings), token);
    if (token.IsCancelled() && pose)
        pose->Restore();
}

} // namespace

Task<> JumpAnimationSettings::ApplyTo(SceneObject& target, CancellationToken token) const {
    return Jump(*this, target, std::move(token));
}

Task<> JumpAnimationSettings::ApplyAlphaTo(SceneObject& target) const {
    tweens::SetAlpha(target, 0);
    return tweens::Fade(target, 1, Duration).SetEase(AlphaCurve).Wait();
}

} // namespace ui
