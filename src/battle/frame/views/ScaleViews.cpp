// Behaviours for view templates that work with an object's scale.

#include "battle/frame/views/GrowOnEnable.h"
#include "engine/render/Renderer.h"
#include "framework/Prelude.h"

namespace battle {

// The open upper end lets ranges share a bound: with 0 to 1 and 1 to 2, a scale of 1 shows the
// second model only. Overlapping ranges show their models together, and a gap shows none.
struct ViewScaleData {
    /// From x up to, but not including, y.
    Vector2 ScaleRange;
    Ref<SceneObject> View;

    FIELDS(ScaleRange, View)
};

/// Shows the models whose range holds an object's scale.
class DifferentViewByScales final : public Component {
private:
    void OnUpdate() override {
        // Only x is read, so the object is taken to be scaled evenly.
        const float scale = _scaleTransform->LocalScale().x;
        if (math::Approximately(scale, _previousScale))
            return;
        // Stored only when the models are updated, so many tiny changes add up until they count as
        // one.
        _previousScale = scale;
        for (const ViewScaleData& model : _viewScales)
            model.View->SetActive(model.ScaleRange.x <= scale && scale < model.ScaleRange.y);
    }

    Ref<SceneObject> _scaleTransform;
    std::vector<ViewScaleData> _viewScales;
    float _previousScale = 0;

    FIELDS(_scaleTransform, _viewScales)
};

/// Shrinks and fades its object once that has flown past a depth.
class FadeOutOnZPosition final : public Component {
public:
    // Can also be called before the depth is reached. During a fade it starts over from the full
    // duration; after one has finished, nothing shows until OnEnable resets the state.
    void StartFade() {
        _isFading = true;
        _currentFadeTime = _fadeDuration;
    }

private:
    // Keeps each renderer's own alpha, so that a half transparent one returns to 0.5 and not to 1.
    struct Faded {
        Ref<Renderer> Target;
        float OriginalAlpha = 1;
    };

    // Has to run before any fade, since the scale and alphas found here count as the full ones
    // from then on.
    void OnAwake() override {
        _originalScale = Object().LocalScale();
        if (_affectParticles)
            for (Renderer* renderer : Object().GetComponentsInChildren<Renderer>(true))
                _renderers.push_back({renderer, renderer->Alpha()});
    }

    // Undoes an earlier fade for a reused object. Without the switch, a faded object stays faded
    // when it is enabled again.
    void OnEnable() override {
        if (!_resetOnEnable)
            return;
        _isFading = _isFaded = false;
        Show(1);
    }

    void OnUpdate() override {
        // Once begun, the fade goes on even if the object moves back in front of the depth.
        if (!_isFading && Object().Position().z >= _triggerZPosition)
            StartFade();
        if (!_isFading || _isFaded)
            return;
        _currentFadeTime -= Time::DeltaTime();
        // Decided before the division below, so a duration of 0 fades at once and never divides by
        // zero. With 1.5 s in all and 0.9 s left, the share is 0.6.
        _isFaded = _currentFadeTime <= 0;
        Show(_isFaded ? 0 : math::Clamp01(_currentFadeTime / _fadeDuration));
    }

    // Works from the recorded originals and not from the current values, so repeated calls do not
    // multiply up. At a share of 0.4, an alpha of 0.5 becomes 0.2.
    void Show(float share) {
        Object().SetLocalScale(_originalScale * share);
        for (const Faded& faded : _renderers)
            if (faded.Target)
                faded.Target->SetAlpha(faded.OriginalAlpha * share);
    }

    float _fadeDuration = 1.5f;
    float _triggerZPosition = 7;
    bool _resetOnEnable = true;
    /// Without it, only the scale changes.
    bool _affectParticles = true;

    Vector3 _originalScale;
    std::vector<Faded> _renderers;
    float _currentFadeTime = 0;
    bool _isFading = false;
    bool _isFaded = false;

    FIELDS(_fadeDuration, _triggerZPosition, _resetOnEnable, _affectParticles)
};

REGISTER_COMPONENT(DifferentViewByScales)
REGISTER_COMPONENT(GrowOnEnable)
REGISTER_COMPONENT(FadeOutOnZPosition)

} // namespace battle
