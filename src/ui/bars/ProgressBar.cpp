/*
 * Draws a value against a maximum as a filled image with a caption or as a scaled sprite. SetValue
 * stores the value and calls the virtual UpdateVisuals, where each kind of bar redraws itself from
 * its progress.
 */
#include "ui/bars/ProgressBar.h"

#include "data/text/StringExtensions.h"
#include "ui/bars/SoulsProgressBar.h"

namespace ui {

REGISTER_COMPONENT(UiProgressBar)
REGISTER_COMPONENT(SpriteProgressBar)
REGISTER_COMPONENT(SoulsProgressBar)

void AbstractProgressBar::SetValue(float value, bool canOverflow) {
    // Only the top is limited. While the maximum is still 0, a value of 5 is stored as 0, so the
    // maximum has to be set first.
    _current = canOverflow ? value : std::min(value, _max);
    UpdateVisuals();
}

void UiProgressBar::UpdateVisuals() {
    _image->SetFillAmount(Progress());
    if (!_textPattern.empty()) {
        const auto whole = [](float value) { return std::to_string(math::TruncateToInt(value)); };
        SetText(
            strings::ReplaceAll(strings::ReplaceAll(_textPattern, "%cur%", whole(Current())), "%max%", whole(Max())));
    }
    for (const Ref<SceneObject>& edge : _edgeObjects) {
        const RectLayout layout = edge->Layout();
        edge->SetAnchors({layout.AnchorMin.x, Progress()}, {layout.AnchorMax.x, Progress()});
        edge->SetAnchoredPosition({});
    }
}

void SpriteProgressBar::OnAwake() {
    _defaultWidth = _sprite->Object().LocalScale().x;
}

void SpriteProgressBar::UpdateVisuals() {
    // A value set before OnAwake is stored but not drawn until the next update.
    if (!_defaultWidth)
        return;
    SceneObject& fill = _sprite->Object();
    const float width = *_defaultWidth * std::max(Progress(), 0.0f);
    fill.SetLocalScale({width, fill.LocalScale().y, fill.LocalScale().z});
    // Moving by half the lost width keeps the left end in place: width 2 at half progress becomes
    // 1, at x -0.5.
    fill.SetLocalPosition({(width - *_defaultWidth) / 2, fill.LocalPosition().y, fill.LocalPosition().z});
}

void SoulsProgressBar::SetProgress(const SoulsProgressData& data) {
    _progressBar->SetMax(static_cast<float>(data.Next));
    _progressBar->SetValue(static_cast<float>(data.Current), true);
    // Written after SetValue, which would replace it if the bar has a pattern.
    _progressBar->SetText(fmt::format("{0}/{1}", data.Current, data::ToRewardQuantity(data.Next, true)));
    _fullProgressVfx->SetActive(data.CanPromote());
}

} // namespace ui
