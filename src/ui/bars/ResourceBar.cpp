/*
 * Shows one resource amount as text, either at once or by counting up or down to it. Both public
 * setters first stop a running count, and both end in Display, which remembers the number, writes
 * the label and raises the event. The remembered number is where the next count starts, so a count
 * that is interrupted halfway continues from what the player last saw.
 */
#include "ui/bars/ResourceBar.h"

#include "data/resources/ResourceUtils.h"
#include "engine/tween/Tweens.h"

namespace ui {

REGISTER_COMPONENT(ResourceBar)

float ResourceBarPreset::Find(const std::map<int, float>& values, int delta) {
    if (values.empty())
        Fail("ResourceBarPreset needs at least one entry in each of its tables");
    // Takes the first key that is not below the change. With keys 10 and 100, a change of 50 uses
    // the entry of 100, and 500 lies past the last key and uses that entry too.
    const auto found = values.lower_bound(delta);
    return found == values.end() || found->first == 0 ? values.rbegin()->second : found->second;
}

void ResourceBar::SetValue(int value) {
    StopCounting();
    Display(value);
}

void ResourceBar::AnimateToValue(int value) {
    StopCounting();
    if (value == _displayedValue)
        return;
    const ResourceBarPreset& preset = ResourceBarPreset::Instance();
    // Subtracts in 64 bits because the difference of two ints can overflow: from -2,000,000,000 to
    // 2,000,000,000 is 4,000,000,000, which is then clamped to the largest int.
    const int delta = math::SaturateToInt(int64_t{value} - _displayedValue);
    const float time = preset.GetAnimationTimeForDelta(delta);

    _seq = Tween::Sequence(*this).SetUnscaled();
    // Only a gain swells the text. Growing and shrinking take half the time each, so both end
    // together with the count.
    if (delta > 0) {
        SceneObject& text = _resourceText->Object();
        _seq.Append(tweens::Scale(text, preset.GetScaleForDelta(delta), time / 2));
        _seq.Append(tweens::Scale(text, 1, time / 2));
    }
    // Inserted at 0 so that the count runs alongside the scaling instead of after it.
    _seq.Insert(0, Tween::Value(*this, _displayedValue, value, time, [this](int shown) { Display(shown); }));
}

void ResourceBar::SetTimerActive(bool isActive) {
    if (_timer)
        _timer->SetActive(isActive);
}

void ResourceBar::SetEndTime(TimeSpan timeLeft) {
    if (_timer)
        _timer->SetEndTime(timeLeft);
}

void ResourceBar::StopCounting() {
    _seq.Kill();
    // A count killed in mid-swell would otherwise leave the text enlarged.
    _resourceText->Object().SetLocalScale(Vector3(1));
}

void ResourceBar::Display(int value) {
    _displayedValue = value;
    const std::string amount = data::ResourceUtils::ToResourceString(value);
    _resourceText->SetText(_maxValue != 0 ? fmt::format("{0}/{1}", amount, _maxValue) : amount);
    OnValueChanged.Invoke(value);
}

} // namespace ui
