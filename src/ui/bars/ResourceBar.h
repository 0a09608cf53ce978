#pragma once

#include "data/prefabs/DefaultPrefabAttribute.h"
#include "data/presets/BasePreset.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/TimerWidget.h"

namespace ui {

/// How long a resource bar counts, and how far its text swells, by the size of the change.
class ResourceBarPreset : public data::BasePreset<ResourceBarPreset> {
public:
    float GetAnimationTimeForDelta(int delta) const { return Find(_animationTimeForDeltas, delta); }
    float GetScaleForDelta(int delta) const { return Find(_animationScaleForDeltas, delta); }

private:
    static float Find(const std::map<int, float>& values, int delta);

    std::map<int, float> _animationTimeForDeltas;
    std::map<int, float> _animationScaleForDeltas;

    FIELDS(_animationTimeForDeltas, _animationScaleForDeltas)
};

/// The player's amount of one resource, with its icon, its cap and the time to its next restore.
class ResourceBar final : public Component {
public:
    static constexpr bool NeedsRect = true;
    static constexpr data::DefaultPrefabAttribute DefaultPrefab{"Prefabs/ResourceBar"};

    /// Where flying icons go.
    SceneObject& IconPosition() const { return _resourceIcon->Object(); }
    void SetIcon(Sprite sprite) { _resourceIcon->SetSprite(std::move(sprite)); }
    /// 0 for none. It shows with the next value.
    void SetMax(int max) { _maxValue = max; }
    /// Shows the amount at once, stopping any count.
    void SetValue(int value);
    /// Counts there from the amount shown.
    void AnimateToValue(int value);
    void SetTimerActive(bool isActive);
    void SetEndTime(TimeSpan timeLeft);

    /// With every amount shown.
    Event<int> OnValueChanged;

private:
    void StopCounting();
    void Display(int value);

    Ref<Label> _resourceText;
    Ref<Image> _resourceIcon;
    OptionalRef<TimerWidget> _timer;
    Tween _seq;
    int _displayedValue = 0;
    int _maxValue = 0;

    FIELDS(_resourceText, _resourceIcon, _timer)
};

} // namespace ui
